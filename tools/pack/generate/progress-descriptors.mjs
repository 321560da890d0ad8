// The tables that tell the game how long each story is, what its hero starts with, and whom the player names.
import {actorIndexesOf} from './story/NameInputs.mjs';
import {LANGUAGES} from './story/Tables.mjs';

/** The first item of each kind. With at most one of each, a story with several wardrobes counts as indexed. */
const startWardrobe = (index) => ({Id: index, Faces: [0], Hairs: [0], Clothes: [0], Jewelry: [0], Accessories: [0]});

function storyDescriptor(story) {
  const books = (story.books ?? []).map((book, index) => ({BookId: index + 1, Chapters: book.chapters.length}));
  const released = story.released ? books : [{BookId: 1, Chapters: 0}];
  return {
    Id: story.number,
    Title: story.title.en,
    MaxChapterBooks: books,
    Books: LANGUAGES.map((language, index) => ({Lang: index, AvailableBooks: released})),
    StartWardrobes: (story.hero?.wardrobes ?? [{}]).map((wardrobe, index) => startWardrobe(index)),
  };
}

const inputNameDescriptor = (story) => ({
  StoryId: story.number,
  Actors: actorIndexesOf(story).map((indexes, number) => ({Id: number, ActorIndexes: indexes})),
});

export default function generate({stories, shelf, emit}) {
  emit.yaml('progress/Stories.yaml', {
    type: 'StoryDescriptorRepository',
    address: 'StoryDescriptorRepository',
    Descriptors: shelf.map(storyDescriptor),
  });
  emit.yaml('progress/InputNames.yaml', {
    type: 'InputNameRepository',
    address: 'InputNameDescriptorRepository',
    Descriptors: stories.map(inputNameDescriptor),
  });
}
