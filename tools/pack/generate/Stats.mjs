// Gives each released story's stats their names and icon lists, in the places that content/stats/StatTable.yaml fixes.
import {lineIn} from '../frame/Stories.mjs';
import {LANGUAGES, releasedStories} from './story/Tables.mjs';

const iconOf = (story, stat) => `stories/${story.id}/menu/stats/${stat.id}`;

function checkAgainstTable(story, {rows, panelOrder}, ContentError) {
  const listed = story.stats.map((stat) => stat.variable);
  const wanted = panelOrder ?? rows.map((row) => row.variable);
  const inOrder = (variables) => (panelOrder ? variables : [...variables].sort()).join(', ');
  if (inOrder(listed) !== inOrder(wanted)) {
    throw new ContentError(`the stats of story ${story.id} must have the variables ${wanted.join(', ')}`, story.file, lineIn(story, ['stats']));
  }
}

export default function generate({stories, source, emit, ContentError}) {
  const table = source.yaml('stats/StatTable.yaml').stories;
  const names = {};
  for (const story of releasedStories(stories)) {
    checkAgainstTable(story, table[story.id], ContentError);
    const plaqueIcons = [];
    for (const row of table[story.id].rows) {
      const stat = story.stats.find(({variable}) => variable === row.variable);
      plaqueIcons[row.icon] = iconOf(story, stat);
      // The plaque puts nothing between the number and the name.
      names[row.key] = Object.fromEntries(LANGUAGES.map((language) => [language, ` ${stat.name[language]}`]));
    }
    emit.yaml(`stories/${story.id}/_PlaqueIcons.yaml`, {spriteStat: Array.from(plaqueIcons, (icon) => icon ?? '')});
  }
  emit.yaml('strings/stat-names.yaml', names);
}
