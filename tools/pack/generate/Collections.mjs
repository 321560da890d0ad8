// The achievements screen and the cut-scene gallery, with what they show of each released story.
import {LANGUAGES, addressesOf, releasedStories} from './story/Tables.mjs';

const FOLDER = 'home/collections';

const perLanguage = (text) => LANGUAGES.map((language) => text[language]);
const byStory = (stories, value) => Object.fromEntries(stories.map((story) => [story.id, value(story)]));
const iconLabel = (story) => `AchievementIcons${story.id}`;
const achievementsOf = (story) => story.achievements ?? [];

function achievementTable(story) {
  const entry = ({id, name, description}) => ({nameSprite: id, name: perLanguage(name), description: perLanguage(description)});
  return {
    achievements: [null, ...achievementsOf(story).map(entry)],
    nameColor: '#f2b24c',
    textColor: '#f6eedd',
    iconLabel: iconLabel(story),
  };
}

export default function generate({stories, emit}) {
  const released = releasedStories(stories);
  const strings = {};
  const keyFor = (key, text) => ((strings[key] = text), key);

  const cutscenesOf = (story) =>
    story.cutscenes.map(({id, number, name}) => ({
      number,
      address: addressesOf(story).cutscene(id),
      picture: `stories/${story.id}/menu/gallery/${id}`,
      nameKey: keyFor(`CutSceneName${story.id}_${id}`, name),
    }));
  const statsOf = (story) =>
    story.stats.map(({id, name, description}) => ({
      icon: `stories/${story.id}/menu/stats/${id}`,
      nameKey: keyFor(`StatHeading${story.id}_${id}`, name),
      descriptionKey: description && keyFor(`StatDescription${story.id}_${id}`, description),
    }));

  for (const story of released) {
    emit.yaml(`stories/${story.id}/gallery/Thumbnails.yaml`, {
      address: `NewPanelKatScene${story.id}`,
      use: `${FOLDER}/_thumbnails`,
      with: {story: story.id, cutscenes: cutscenesOf(story)},
    });
    emit.yaml(`stories/${story.id}/menu/achievements/_folder.yaml`, {labels: [iconLabel(story)]});
  }

  const chooser = {stories: released.map(({id}) => id), ticks: byStory(released, ({id}) => `Story${id}/Tick`)};
  emit.yaml(`${FOLDER}/NewSceneForKat.yaml`, {type: 'Scene', use: `${FOLDER}/_gallery`, with: chooser});
  emit.yaml(`${FOLDER}/NewAchievementScene.yaml`, {
    type: 'Scene',
    use: `${FOLDER}/_achievements`,
    with: {
      ...chooser,
      achievements: byStory(released, achievementTable),
      slotCount: Math.max(1, ...released.map((story) => achievementsOf(story).length)),
      details: released.map((story) => ({story: story.id, stats: statsOf(story)})),
      detailPanels: byStory(released, ({id}) => `Details${id}`),
    },
  });
  emit.yaml('strings/collections-of-stories.yaml', strings);
}
