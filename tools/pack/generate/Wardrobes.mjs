// Gives each released story's scene its catalogues and the items that its script can lock. See docs/wardrobe.md.
import {releasedStories} from './story/Tables.mjs';
import {faceShopsWithEyes, shopCatalogue, wardrobeCatalogue} from './story/WardrobeCatalogue.mjs';
import {accessoriesOf, hairLocks, hasHairColours, jewelleryOf, lockTable, outfitLocks} from './story/WardrobeItems.mjs';

function lockedItems(story) {
  return {
    NameNesmenyamayaOdejda: outfitLocks(story).addresses,
    NameNesmenyamayaPricheska: hairLocks(story).addresses,
    NameNesmenyamayaAccesuar: lockTable(story, accessoriesOf(story)).addresses,
    NameNesmenyamayaThings: lockTable(story, accessoriesOf(story)).addresses,
    NameNesmenyamayaUkrasheniya: lockTable(story, jewelleryOf(story)).addresses,
  };
}

export default function generate({stories, emit}) {
  for (const story of releasedStories(stories)) {
    emit.yaml(`stories/${story.id}/_FaceShops.yaml`, {newShopForFaceEyesPlayers: story.hero.eyes ? faceShopsWithEyes(story) : []});
    emit.yaml(`stories/${story.id}/_Catalogues.yaml`, {
      MyInk: {numberLevel: {[story.id]: lockedItems(story)}},
      InventoryScrypt: {
        isEyesColorChange: Boolean(story.hero.eyes),
        shopFaceEyes: story.hero.eyes ? 'FaceShop' : null,
        isHairColorChange: hasHairColours(story),
        NumspisokLVL: {[story.id]: wardrobeCatalogue(story)},
        AllMagazinShop: {[story.id]: shopCatalogue(story)},
      },
    });
  }
}
