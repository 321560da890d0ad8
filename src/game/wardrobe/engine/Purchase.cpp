/*
 * Spends emeralds on items and keeps the story's data in step with what the server accepted.
 * Confirmed hands a free item to TakeFree; for a priced one it checks the balance, lets
 * RecordAndUpload run the caller's `record` and wait for the server, and charges after a yes.
 * RecordAndUpload compares the holdings before and after to find what a failed purchase added.
 * AtOnce uses the same balance check and charge without recording anything.
 */
#include "game/wardrobe/engine/Purchase.h"

#include <compare>
#include <set>

#include "engine/base/Log.h"
#include "game/core/IL10nService.h"
#include "game/progress/ProgressService.h"
#include "game/progress/SaveLoadService.h"
#include "game/story/controller/MessageContructor.h"
#include "game/story/controller/MyInk.h"
#include "game/ui/dialogs/DialogService.h"
#include "game/ui/dialogs/Messages.h"
#include "game/ui/dialogs/WaitingDialog.h"

namespace game {
namespace {

/// One bought thing in a story's data.
struct Holding {
  enum class Shelf { Wardrobe, NpcLooks, Rooms };

  // Gives the order that std::set needs and compares all four fields, so item 3 in wardrobe 0 and
  // item 3 in wardrobe 1 are different holdings.
  auto operator<=>(const Holding&) const = default;

  Shelf shelf;
  int number;  ///< Of the wardrobe or the shop.
  int item;
  OutfitType kind{};
};

// Copies the holdings out by value, so the result still shows the old state after the story's data
// has changed.
std::set<Holding> HoldingsOf(const StoryData& data) {
  std::set<Holding> holdings;
  for (const auto& [number, wardrobe] : data.PurchasedHeroOutfits.Wardrobes) {
    for (const OutfitType kind : kOutfitTypes) {
      for (const int item : wardrobe.Indexes(kind)) holdings.insert({Holding::Shelf::Wardrobe, number, item, kind});
    }
  }
  for (const auto& [number, store] : data.NPCStores.Stores) {
    for (const int item : store.NPCs) holdings.insert({Holding::Shelf::NpcLooks, number, item});
  }
  for (const auto& [number, store] : data.BackgroundStores.Stores) {
    for (const int item : store.Backgrounds) holdings.insert({Holding::Shelf::Rooms, number, item});
  }
  return holdings;
}

void TakeBack(StoryData& data, const Holding& holding) {
  switch (holding.shelf) {
    case Holding::Shelf::Wardrobe:
      data.PurchasedHeroOutfits.GetWardrobe(holding.number).Remove(holding.kind, holding.item);
      break;
    case Holding::Shelf::NpcLooks:
      data.NPCStores.GetNPCStore(holding.number).NPCs.erase(holding.item);
      break;
    case Holding::Shelf::Rooms:
      data.BackgroundStores.GetBackgroundStore(holding.number).Backgrounds.erase(holding.item);
      break;
  }
}

// Example: wardrobe 0 holds face 3, and `record` adds faces 3 and 5. After a failure only 5 is
// missing from `before`, so 5 is removed and the face owned earlier stays. Additions are undone,
// but anything that `record` removes or changes elsewhere is not put back.
engine::Task<bool> RecordAndUpload(int storyId, std::function<void()> record) {
  const engine::Inject<ProgressService> progress;
  // Looks the data up at each use, so the code after the wait works on what the story holds by
  // then.
  const auto data = [&]() -> StoryData& { return *progress->GetStoryDataInfo(storyId).Data; };
  const std::set<Holding> before = HoldingsOf(data());
  try {
    record();
    if (co_await progress->UpdateStory(storyId)) co_return true;
  } catch (const std::exception& error) {
    engine::LogWarning("[Wardrobe] The purchase failed: {}", error.what());
  }

  // Loops over a separate set, so TakeBack can erase from the story's data meanwhile.
  for (const Holding& holding : HoldingsOf(data())) {
    if (!before.contains(holding)) TakeBack(data(), holding);
  }
  // The server may hold the item all the same: its reply may be what got lost.
  engine::Inject<SaveLoadService>()->MarkStoryDirty(storyId);
  co_return false;
}

// Nothing is charged, so nothing waits for the server: once the choice is on the device, the story goes on with it.
bool TakeFree(int storyId, const std::function<void()>& record) {
  record();
  const engine::Inject<SaveLoadService> saveLoad;
  saveLoad->MarkStoryDirty(storyId);
  saveLoad->KeepOnDevice();
  saveLoad->Save();
  return true;
}

bool CanAfford(const MyInk& myInk, int price) {
  if (myInk.briliant >= price) return true;
  myInk.messageContructor->NotEnoughEmeralds();
  return false;
}

void Charge(MyInk& myInk, int price) {
  myInk.briliant -= price;
  myInk.SaveBriliant();
}

void ShowNetError() {
  const engine::Inject<IL10nService> l10n;
  const auto [title, description] = PurchaseFailureTexts(*l10n);
  engine::Inject<DialogService>()->ShowAlert(title, description);
}

}  // namespace

engine::Task<bool> Purchase::Confirmed(engine::Ref<MyInk> myInk, int price, std::function<void()> record) {
  if (price == 0) co_return TakeFree(myInk->LVL, std::move(record));
  if (!CanAfford(*myInk, price)) co_return false;

  const engine::Inject<WaitingDialog> waitingDialog;
  waitingDialog->Show();
  const bool isAccepted = co_await RecordAndUpload(myInk->LVL, std::move(record));
  // Reached after a failure too, since RecordAndUpload turns a std::exception from the record or
  // the upload into false.
  waitingDialog->Hide();

  if (isAccepted) {
    Charge(*myInk, price);
  } else {
    ShowNetError();
  }
  co_return isAccepted;
}

bool Purchase::AtOnce(MyInk& myInk, int price) {
  if (!CanAfford(myInk, price)) return false;
  Charge(myInk, price);
  return true;
}

}  // namespace game
