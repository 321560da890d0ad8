/*
 * Reads the older document layout, which has a single inventory and a single worn outfit per
 * story, and presents them to the converter as wardrobe 0. From there on both layouts take the
 * same path.
 */
#include "game/progress/migration/OldSaveConverter.h"

namespace game {
namespace {

std::vector<OldInventory> OnlyWardrobe(OldInventory inventory) {
  // The converter reads the accessory flags for each layout, so both lists must be present; empty
  // ones yield no accessories.
  inventory.accessories.available.emplace();
  inventory.accessories.bought.emplace();
  return {inventory};
}

HeroOutfit OnlyOutfit(int face, const OldText& faceName, const OldText& hair, const OldText& clothes,
                      const OldText& jewelry) {
  return {{{0, {.Face = face, .FaceName = faceName, .Hair = hair, .Clothes = clothes, .Jewelry = jewelry}}}};
}

}  // namespace

OldSaveConverter::Inventories MigrateVeryOldProgress::CurrentInventories() const {
  OldInventory inventory = _old.vesInventar[_story].Items();
  // Players of this layout get every piece of jewellery, whatever its flag says.
  OldList<int>& jewelry = inventory.jewelry.available;
  // The length is taken before the list is replaced: flags 0, 1, 0 become 1, 1, 1, and items 0 to
  // 2 all count as available. The `bought` flags and the checkpoint inventories are not changed.
  jewelry.emplace(jewelry.Count(), 1);
  return OnlyWardrobe(inventory);
}

OldSaveConverter::Inventories MigrateVeryOldProgress::InventoriesOnStartChapter() const {
  return OnlyWardrobe(_old.garderobNachaloglavis[_story].Items());
}

OldSaveConverter::Inventories MigrateVeryOldProgress::InventoriesOnStartBook(int book) const {
  return OnlyWardrobe(_old.AllgarderobNachaloKnigi[_story][book].Items());
}

HeroOutfit MigrateVeryOldProgress::GetCurrentOutfit() const {
  return OnlyOutfit(_old.NumFace[_story], _old.FaceNow[_story], _old.HairNow[_story], _old.DressNow[_story],
                    _old.UkrasheniyaNow[_story]);
}

HeroOutfit MigrateVeryOldProgress::GetCurrentOutfitOnStartChapter() const {
  return OnlyOutfit(_old.NumFaceNachaloGlavi[_story], _old.FaceNowNachaloGlavi[_story],
                    _old.HairNowNachaloGlavi[_story], _old.DressNowNachaloGlavi[_story],
                    _old.UkrasheniyaNowNachaloGlavi[_story]);
}

}  // namespace game
