#pragma once

#include <list>
#include <vector>

#include "game/progress/Slot.h"
#include "game/progress/StoryData.h"
#include "game/progress/migration/MenuFileJsonTwo.h"

namespace game {

class ProgressService;
struct MigrationFix;

/// Builds the slot, story data and checkpoints of one story from the old save. A subclass says where one layout of
/// the document keeps the wardrobes. Whatever the document lacks throws `DamagedOldSaveError`.
class OldSaveConverter {
 public:
  /// The document must outlive the converter.
  OldSaveConverter(const MenuFileJsonTwo& oldProgress, int storyId) : _old(oldProgress), _story(storyId) {}
  virtual ~OldSaveConverter() = default;

  /// Fills slot 0 and the story data, and adds to the service's checkpoint lists.
  void Convert(ProgressService& progress) const;
  /// Rebuilds the slot's position and playthrough, and adds it and its checkpoints to `fix`.
  void Repair(Slot& slot, StoryData& data, MigrationFix& fix) const;

 protected:
  /// By wardrobe index.
  using Inventories = std::vector<OldInventory>;

  virtual Inventories CurrentInventories() const = 0;
  virtual Inventories InventoriesOnStartChapter() const = 0;
  virtual Inventories InventoriesOnStartBook(int book) const = 0;
  virtual HeroOutfit GetCurrentOutfit() const = 0;
  virtual HeroOutfit GetCurrentOutfitOnStartChapter() const = 0;

  /// One outfit for each entry of `faces`; every argument is a list by wardrobe index.
  static HeroOutfit WornOutfits(const auto& faces, const auto& faceNames, const auto& hairs, const auto& clothes,
                                const auto& jewelry, const auto& accessories) {
    HeroOutfit worn;
    for (int w = 0; w < faces.Count(); ++w) {
      worn.GetWardrobe(w) = {.Face = faces[w],
                             .FaceName = faceNames[w],
                             .Hair = hairs[w],
                             .Clothes = clothes[w],
                             .Jewelry = jewelry[w],
                             .Accessories = accessories[w]};
    }
    return worn;
  }

  const MenuFileJsonTwo& _old;
  const int _story;

 private:
  const MenuProhozhdenieIgri& Playthrough() const { return _old.prohozhdenie[_story]; }

  void FillMainSlot(Slot& slot, StoryData& data) const;
  void FillStoryData(StoryData& data, const Slot& slot) const;
  void FillStores(StoryData& data) const;
  void FillChoicesAndCutScenes(StoryData& data) const;
  Slot ChapterCheckpoint() const;
  std::list<Slot> BookCheckpoints() const;
  Slot SlotAt(const OldText& inkState) const;
  Progress ProgressAt(const OldText& inkState) const;
  HeroOutfit GetCurrentOutfitBook(int book) const;
  /// Moves the wheel's prizes out of `items` into the story's global outfits.
  HeroOutfits WithoutWheelPrizes(HeroOutfits items, StoryData& data) const;
};

/// The newer layout: an inventory and a worn outfit for each wardrobe.
class MigrateOldProgress : public OldSaveConverter {
 public:
  using OldSaveConverter::OldSaveConverter;

 private:
  Inventories CurrentInventories() const override;
  Inventories InventoriesOnStartChapter() const override;
  Inventories InventoriesOnStartBook(int book) const override;
  HeroOutfit GetCurrentOutfit() const override;
  HeroOutfit GetCurrentOutfitOnStartChapter() const override;

  Inventories ForEachWardrobe(auto recordOf) const;
  HeroOutfit WithCurrentEyes(HeroOutfit worn) const;
};

/// The older layout: only wardrobe 0, without accessories or eyes.
class MigrateVeryOldProgress : public OldSaveConverter {
 public:
  using OldSaveConverter::OldSaveConverter;

 private:
  Inventories CurrentInventories() const override;
  Inventories InventoriesOnStartChapter() const override;
  Inventories InventoriesOnStartBook(int book) const override;
  HeroOutfit GetCurrentOutfit() const override;
  HeroOutfit GetCurrentOutfitOnStartChapter() const override;
};

}  // namespace game
