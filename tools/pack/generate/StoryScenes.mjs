// Makes each released story's scene, level table, locations and cut-scenes. See docs/story-scene.md.
import {SILENT_MELODY, levelTable} from './story/LevelTable.mjs';
import {locationParameters} from './story/Locations.mjs';
import {addressesOf, releasedStories, statNumber} from './story/Tables.mjs';
import {wheelCastOf} from './story/WardrobeCatalogue.mjs';

/** The parameters of the choice button, which knows the story's stats by their numbers. */
function statsByNumber(story) {
  const byNumber = (valueOf) => Object.fromEntries(story.stats.map((stat, index) => [statNumber(stat, index), valueOf(stat)]));
  return {
    icons: byNumber((stat) => `${addressesOf(story).root}/menu/stats/${stat.id}`),
    variables: byNumber((stat) => stat.variable),
  };
}

/** Books count from 1, so the first cover also fills place 0. */
function coversByBook(story) {
  const covers = story.books.map((book, index) => `${addressesOf(story).root}/menu/covers/book_${index + 1}`);
  return [covers[0], ...covers];
}

/** A menu row opens its panel, unless the story routes it through mechanics of its own. */
function extrasOf(story) {
  return (story.extras ?? []).map((extra) => ({open: `${extra.name}.OpenPanel`, ...extra}));
}

function emitStory(story, emit) {
  const addresses = addressesOf(story);
  emit.yaml(`${addresses.root}/_LevelTable.yaml`, {MyInk: levelTable(story)});
  emit.yaml(`${addresses.root}/scene/${addresses.storyScene}.yaml`, {
    type: 'Scene',
    use: 'story/_Scene',
    with: {story: {...story, extras: extrasOf(story), wheelCast: wheelCastOf(story)}},
  });
  emit.yaml(`${addresses.root}/_Covers.yaml`, {sprites: coversByBook(story)});
  emit.yaml(`${addresses.root}/scene/Line.yaml`, {use: 'story/_Line', TextAndImageinInkText: {use: `${addresses.root}/_PlaqueIcons`}});
  emit.yaml(`${addresses.root}/scene/Button.yaml`, {use: 'story/_ChoiceButton', with: statsByNumber(story)});

  for (const place of story.places) {
    emit.yaml(`${addresses.location(place.id)}.yaml`, {use: 'story/_Location', with: locationParameters(story, place)});
  }
  for (const {id, number, video} of story.cutscenes) {
    const parameters = {number, picture: `${addresses.root}/art/cutscenes/${id}`, video: video && `/videos/${story.id}/${video}.mp4`};
    emit.yaml(`${addresses.cutscene(id)}.yaml`, {use: 'story/_CutScene', with: parameters});
  }
}

export default async function generate({stories, emit, cached, run}) {
  releasedStories(stories).forEach((story) => emitStory(story, emit));

  // The game knows the melody that ends all melodies by this name.
  const tenthOfSilence = ['-n', '-r', '44100', '-c', '1'];
  const silence = await cached('ogg', tenthOfSilence, (out) => run('sox', [...tenthOfSilence, out, 'trim', 0, 0.1]));
  emit.copy(`${SILENT_MELODY}.ogg`, silence);
}
