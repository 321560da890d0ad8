// The stat plates that the story page and the achievements screen show for each story.
import {addressesOf} from './story/Tables.mjs';

const nameKey = (story, stat) => `Story${story.number}Plate${stat.variable}`;

function platesOf(story) {
  if (!story.stats?.length) return {name: 'StatPlates', rect: {width: 0, height: 0}};
  const stats = story.stats.map((stat) => ({
    slotKey: stat.variable,
    nameKey: nameKey(story, stat),
    icon: `${addressesOf(story).root}/menu/stats/${stat.id}`,
  }));
  return {use: 'home/page/_stat-plates', with: {story: story.number, stats}};
}

export default function generate({stories, shelf, emit}) {
  for (const story of shelf) {
    emit.yaml(`home/page/stats/${story.number}.yaml`, {address: `pfStatHist${story.number}`, ...platesOf(story)});
  }
  const names = stories.flatMap((story) => (story.stats ?? []).map((stat) => [nameKey(story, stat), stat.name]));
  emit.yaml('strings/stat-plates.yaml', Object.fromEntries(names));
}
