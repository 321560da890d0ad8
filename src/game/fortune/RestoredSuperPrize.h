#pragma once

#include "engine/scene/Node.h"
#include "game/fortune/RestoreRecord.h"

namespace game {

class FortuneWheel;
class ProgressService;

/// Compares the record of won super prizes with the player's progress, and offers to grant again what is missing.
class RestoredSuperPrize : public engine::Component, public RestoreRecord {
 public:
  /// The items of one super prize; its position in the table is that of its flag.
  struct Slot {
    static void Describe(engine::Schema<Slot>& schema);

    std::vector<PrizeItem> Items() const;

    int isAdded = 0;      ///< A note for the authors.
    int numHistory = 0;   ///< The story.
    int numGarderob = 0;  ///< The wardrobe.
    std::vector<int> needAddedDress, needAddedHair, needAddedNpc, needAddedMakeup, needAddedAccessories;
  };

  static void Describe(engine::Schema<RestoredSuperPrize>& schema);

  /// Records as won every prize of which the player already owns an item.
  void CheckRestoreOldValue();
  /// Shows the restore button when a won prize lacks an item.
  void CheckValueJson();

  engine::Task<> Restored();
  /// The same grants, with nothing logged or shown.
  engine::Task<> RestoredToOutfitStore() { return GrantWonPrizes(""); }
  void ClosePanel() const { panel->SetActive(false); }

  int numCurrentSlot = 0;  ///< The position of the wheel's first prize.

 private:
  std::vector<PrizeItem> WonItems() const;
  engine::Task<> GrantWonPrizes(std::string logPrefix);
  /// The wardrobes that a grant of the item fills.
  std::vector<int> GetWardrobeIndexesForCheck(const OutfitInfo& item) const;
  bool Holds(const OutfitInfo& item, int wardrobe) const;
  bool IsOutfitMissing(const PrizeItem& item) const;
  bool HasOutfitPresent(const PrizeItem& item) const;

  engine::Inject<ProgressService> _progressService;
  engine::Ref<FortuneWheel> fortuneWheel;
  std::vector<Slot> slots;
  engine::Ref<engine::Node> restoredButton;
  engine::Ref<engine::Node> panel;  ///< Confirms the restore.
};

}  // namespace game
