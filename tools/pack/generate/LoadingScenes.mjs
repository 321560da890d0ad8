// The scene that shows each released story's cover while a chapter loads.
import {firstCutsceneOf} from './story/LevelTable.mjs';
import {addressesOf, releasedStories, speakersOf} from './story/Tables.mjs';

/** What to fetch first, by book and chapter; both count from 1. */
function chapterTable(story) {
  const byChapter = (list, entryOf) => [{}, ...story.books.map((book) => ({[list]: [{}, ...book.chapters.map(entryOf)]}))];
  const firstPlaceOf = (chapter) => addressesOf(story).location(chapter.place ?? story.places[0].id);
  return {
    numBookPromezhutok: byChapter('SeriiPromezhutok', (chapter) => ({LocTemplateName: firstPlaceOf(chapter)})),
    KatForLoading: byChapter('NumKat', (chapter) => ({KatNameForLoading: firstCutsceneOf(story, chapter)})),
  };
}

export default function generate({stories, emit}) {
  for (const story of releasedStories(stories)) {
    const {root, loadingScene, storyScene} = addressesOf(story);
    emit.yaml(`${root}/_CoverBackdrop.yaml`, {
      use: 'story/_CoverBackdrop',
      with: {
        cover: `${root}/menu/covers/book_1`,
        backdrop: `${root}/menu/covers/backdrop_1`,
        place: `${root}/art/places/${story.books[0].cover.place}`,
      },
    });
    emit.yaml(`${root}/loading/${loadingScene}.yaml`, {
      type: 'Scene',
      use: 'story/_LoadingScene',
      with: {
        story: story.id,
        storyScene,
        sceneObject: speakersOf(story)[0].address,
        chapters: {[story.id]: chapterTable(story)},
      },
    });
  }
}
