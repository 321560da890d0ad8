/*
 * Reads the newer document layout, where each wardrobe has its own record, and hands the converter
 * its inventories and worn outfits. The three inventory readers share one loop and differ in the
 * list they index. The two outfit readers pass parallel lists to `WornOutfits` and then add the
 * eyes, which that helper leaves unset.
 */
#include "game/progress/migration/OldSaveConverter.h"

namespace game {

// The current inventory says how many wardrobes there are, for the snapshots too.
OldSaveConverter::Inventories MigrateOldProgress::ForEachWardrobe(auto recordOf) const {
  Inventories inventories;
  for (int w = 0; w < _old.VesInventar[_story].Count(); ++w) inventories.push_back(recordOf(w).Items());
  return inventories;
}

OldSaveConverter::Inventories MigrateOldProgress::CurrentInventories() const {
  return ForEachWardrobe([&](int w) { return _old.VesInventar[_story][w]; });
}

OldSaveConverter::Inventories MigrateOldProgress::InventoriesOnStartChapter() const {
  return ForEachWardrobe([&](int w) { return _old.GarderobNachaloglavis[_story][w]; });
}

OldSaveConverter::Inventories MigrateOldProgress::InventoriesOnStartBook(int book) const {
  // The book is the last index here, after the wardrobe; the older layout has no wardrobe index
  // and goes from story straight to book.
  return ForEachWardrobe([&](int w) { return _old.AllGarderobNachaloKnigi[_story][w][book]; });
}

HeroOutfit MigrateOldProgress::GetCurrentOutfit() const {
  return WithCurrentEyes(WornOutfits(_old.NumFaceInGarderob[_story], _old.FaceNowInGarderob[_story],
                                     _old.HairNowInGarderob[_story], _old.DressNowInGarderob[_story],
                                     _old.UkrasheniyaNowInGarderob[_story], _old.AccessoriesNowInWardrob[_story]));
}

HeroOutfit MigrateOldProgress::GetCurrentOutfitOnStartChapter() const {
  return WithCurrentEyes(WornOutfits(
      _old.NumFaceNachaloGlaviInGarderob[_story], _old.FaceNowNachaloGlaviInGarderob[_story],
      _old.HairNowNachaloGlaviInGarderob[_story], _old.DressNowNachaloGlaviInGarderob[_story],
      _old.UkrasheniyaNowNachaloGlaviInGarderob[_story], _old.AccessoriesNowBeginningOfTheChapterInWardrob[_story]));
}

HeroOutfit MigrateOldProgress::WithCurrentEyes(HeroOutfit worn) const {
  // The chapter-start outfit gets these current eyes too. Book checkpoints do not pass through
  // here, so their eyes keep the default.
  for (auto& [wardrobe, outfit] : worn.Wardrobes) outfit.Eyes = _old.EyesNowInWardrob[_story][wardrobe];
  return worn;
}

}  // namespace game
