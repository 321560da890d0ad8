// The part of the story scene's controller that differs from story to story.
import {castEntriesOf} from './NameInputs.mjs';
import {LANGUAGES, addressesOf, cutsceneIdsOf, gainVariable, idsOf, speakersOf} from './Tables.mjs';

export const SILENT_MELODY = 'sound/melodies/Silent';

/** Books and chapters count from 1, so their lists begin with a placeholder. */
const fromOne = (entries) => [{}, ...entries];

/** The oldest stories list their cast without regard to language, so both names stand in one list. */
function olderCastLists(story) {
  const speakers = speakersOf(story);
  return {
    nameRu: LANGUAGES.flatMap((language) => speakers.map((speaker) => speaker.name(language))),
    nameEn: LANGUAGES.flatMap(() => speakers.map((speaker) => speaker.address)),
    emociiNPCnameEn: story.cast[0].emotions,
  };
}

function currentCastLists(story) {
  const speakers = castEntriesOf(story);
  return {
    NameNpcEnglish: speakers.map((speaker) => speaker.name('en')),
    NameNpcRussian: speakers.map((speaker) => speaker.name('ru')),
    SpriteNameNpc: speakers.map((speaker) => speaker.address),
    spritesNameEmociiNPC: speakers.map((speaker) => ({spritesEmociiNPC: speaker.character.emotions})),
  };
}

const LAST_STORY_WITH_OLDER_LISTS = 5;
const olderListsIfUsed = (story) => (story.id <= LAST_STORY_WITH_OLDER_LISTS ? olderCastLists(story) : {});

/** Every chapter may use all of the story's places and sound, so one number means the same throughout. */
function chapterEntry(story, chapter) {
  return {
    nameLocation: idsOf(story.places).map(addressesOf(story).location),
    txtmusicClip: story.music.map((track) => `sound/music/${track}`),
    textMelody: [SILENT_MELODY, ...story.melodies.map((melody) => `sound/melodies/${melody}`)],
    NazvanieGlavi: chapter.title.ru,
    NazvanieGlaviEng: chapter.title.en,
    OpisanieGlavi: chapter.teaser.ru,
    OpisanieGlaviEng: chapter.teaser.en,
    ...olderListsIfUsed(story),
  };
}

function levelEntry(story) {
  const bookEntry = (book) => ({seriiSprites: fromOne(book.chapters.map((chapter) => chapterEntry(story, chapter)))});
  const endPlates = story.stats.map((stat, index) => `EndPlate${index}`);
  return {
    numBook: fromOne(story.books.map(bookEntry)),
    MiniGames: (story.minigames ?? []).map((game) => `minigames/${game}/Game`),
    audioClip: ['sound/music/wardrobe'],
    ...olderListsIfUsed(story),
    ...currentCastLists(story),
    kakoyAllStatbrat: story.stats.map((stat) => stat.variable),
    kakoySeriaStatbrat: story.stats.map(gainVariable),
    PlashkaSkolkoZaSeriuStatovSobrali: endPlates,
    AllStats: endPlates.map((plate) => `${plate}/Total`),
    statsForSeria: endPlates.map((plate) => `${plate}/Gain`),
    btnGarderobOn: 'ui/icons/wardrobe',
    btnGarderobOff: 'ui/icons/lock',
  };
}

/** The cut-scene that is fetched before a chapter starts: the one it names, or else the story's first. */
export function firstCutsceneOf(story, chapter) {
  return addressesOf(story).cutscene(chapter.cutscene ?? story.cutscenes[0].id);
}

export function levelTable(story) {
  const addresses = addressesOf(story);
  const cutscenesOfBook = (book) => ({
    NumKat: fromOne(book.chapters.map((chapter) => ({KatNameForLoading: firstCutsceneOf(story, chapter)}))),
  });
  return {
    pathToInk: LANGUAGES.map(addresses.script),
    namePromezhutochnayaScena: addresses.loadingScene,
    numberLevel: {[story.id]: levelEntry(story)},
    KatForLoading: fromOne(story.books.map(cutscenesOfBook)),
    NamespisokKatScene: cutsceneIdsOf(story).map((id, number) => (number > 0 ? addresses.cutscene(id) : '')),
  };
}
