// What the menus know of the stories: the catalogue, the covers, and the home screen's cards.
import {LANGUAGES} from './story/Tables.mjs';

const SERVER_ROWS = '_server/rewards.yaml';
const WORDS = 'strings/home.yaml';
/** Dark, middle and light, for a story whose cover is a staged scene and states none. */
const STAGED_PALETTE = ['#1e1a48', '#8f3f80', '#ffd98a'];

const perLanguage = (text) => LANGUAGES.map((language) => text[language]);
/** The game indexes its lists by story, book or chapter number. */
const fromOne = (entries) => [null, ...entries];
const coverAddress = (story, book) => `Cover${story.number}-${book}`;

/** An announced story gets one book of one chapter, which its blurb describes. */
function allStories({shelf, source}) {
  const special = source.yaml(SERVER_ROWS).special_stories.map((row) => row.story_id);
  return shelf.map((story) => ({
    ...story,
    books: story.books ?? [{chapters: [{teaser: story.blurb}]}],
    palette: story.cover?.palette ?? STAGED_PALETTE,
    // A special story is put on sale, so it must have something to read.
    isSpecial: special.includes(story.number) && Boolean(story.released),
  }));
}

function catalogue(stories, words) {
  const chapterTexts = (chapter) => ({opisanieGlavi: perLanguage(chapter.teaser)});
  const texts = (story) => ({
    NameHistory: perLanguage(story.title),
    zhanr: perLanguage(story.genre),
    isSpec: story.isSpecial,
    BookHistory: fromOne(story.books.map((book) => ({OpisanieIstrorii: fromOne(book.chapters.map(chapterTexts))}))),
  });
  const release = (story) => {
    const books = story.released ? story.books : [];
    const chaptersOut = (book) => ({languageAvailableChapter: LANGUAGES.map(() => book.chapters.length)});
    return {NotAvailableBook: books.length, availableBook: fromOne(books.map(chaptersOut))};
  };
  return {
    bookLanguage: perLanguage(words.CatalogueBook),
    chapterLanguage: perLanguage(words.CatalogueChapter),
    scpecialHistory: perLanguage(words.CatalogueSpecial),
    LevelHistory: fromOne(stories.map(texts)),
    availableChapters: fromOne(stories.map(release)),
  };
}

/** The light behind the front card of the cover flow. */
function glow({number, palette: [, middle, light]}) {
  return `<svg xmlns="http://www.w3.org/2000/svg" width="1600" height="2000" data-resolution="0.125" data-address="PromoHomeHist${number}">
  <radialGradient id="glow">
    <stop offset="0.2" stop-color="${light}" stop-opacity="0.7"/>
    <stop offset="0.55" stop-color="${middle}" stop-opacity="0.42"/>
    <stop offset="1" stop-color="${middle}" stop-opacity="0"/>
  </radialGradient>
  <rect width="1600" height="2000" fill="url(#glow)"/>
</svg>`;
}

function emitCovers(story, emit) {
  story.books.forEach((_, index) => {
    const book = index + 1;
    const address = coverAddress(story, book);
    emit.yaml(`home/covers/${address}.yaml`, {
      address,
      use: 'home/_cover',
      with: {story: story.number, book, title: story.title, light: story.palette[2]},
      name: address,
    });
  });
  emit.text(`home/covers/Glow${story.number}.svg`, glow(story));
}

export default function generate(tools) {
  const {source, emit} = tools;
  const stories = allStories(tools);
  const words = source.yaml(WORDS);
  const numbers = (list) => list.map((story) => story.number);
  const released = stories.filter((story) => story.released).reverse();
  const upcoming = stories.filter((story) => !story.released);

  for (const story of stories) emitCovers(story, emit);
  const coverNames = (story) => ({coverNameHistory: story.books.map((_, index) => coverAddress(story, index + 1))});
  emit.yaml('home/cover-registry.yaml', {
    type: 'Fragment',
    InstantiateCover: {coverHistoryName: fromOne(stories.map(coverNames))},
  });
  emit.yaml('home/catalogue.yaml', {type: 'Fragment', ForOpisnayaHistory: catalogue(stories, words)});

  const strings = stories.flatMap(({number, title, genre, blurb}) => [
    [`StoryTitle${number}`, title],
    [`StoryGenre${number}`, genre],
    [`StoryBlurb${number}`, blurb],
  ]);
  emit.yaml('strings/story-titles.yaml', Object.fromEntries(strings));

  emit.yaml('home/NewHomeScene.yaml', {
    type: 'Scene',
    use: 'home/_home-scene',
    with: {
      stories: numbers(stories),
      shelfOrder: numbers([...released, ...upcoming]),
      released: numbers(released),
      announced: numbers(upcoming.slice(0, 4)),
      words: {
        available: perLanguage(words.HomeAvailable),
        all: perLanguage(words.TextAllHistHomeScene),
        completed: perLanguage(words.HomeCompleted),
      },
    },
  });
}
