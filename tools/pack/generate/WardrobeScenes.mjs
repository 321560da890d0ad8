// Makes each released story's wardrobe scene, which its story page opens.
import {addressesOf, releasedStories} from './story/Tables.mjs';
import {wardrobeCatalogue} from './story/WardrobeCatalogue.mjs';
import {hasHairColours} from './story/WardrobeItems.mjs';

export default function generate({stories, emit}) {
  const names = {};
  for (const story of releasedStories(stories)) {
    const {wardrobes, eyes} = story.hero;
    const switches = wardrobes.length > 1 ? wardrobes.map(({id, name}) => [`Wardrobe${story.id}_${id}`, name]) : [];
    Object.assign(names, Object.fromEntries(switches));

    const {root, wardrobeScene} = addressesOf(story);
    emit.yaml(`${root}/dressing/${wardrobeScene}.yaml`, {
      type: 'Scene',
      use: 'story/dressing/_Scene',
      with: {
        story,
        catalogue: wardrobeCatalogue(story),
        hasEyeColors: Boolean(eyes),
        hasHairColors: hasHairColours(story),
        switches: switches.map(([key]) => key),
      },
    });
  }
  emit.yaml('strings/wardrobe-names.yaml', names);
}
