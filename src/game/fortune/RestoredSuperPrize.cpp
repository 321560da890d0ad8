/*
 * Compares the record of won super prizes with what the player's progress holds, and grants won
 * prizes again. A flag's position in the record is the position of its prize in `slots`.
 * CheckRestoreOldValue works from progress to record, marking prizes whose items are already
 * there; CheckValueJson works from record to progress, offering the button when a won item is
 * missing. Restored then grants and uploads.
 */
#include "game/fortune/RestoredSuperPrize.h"

#include <numeric>

#include "engine/Engine.h"
#include "game/fortune/FortuneWheel.h"
#include "game/fortune/PhpFortune.h"
#include "game/progress/ProgressService.h"
#include "game/wardrobe/data/KupitNaryad.h"
#include "game/wardrobe/data/WardrobeService.h"

namespace game {

using Self = RestoredSuperPrize;

REGISTER_COMPONENT(RestoredSuperPrize);

void Self::Slot::Describe(engine::Schema<Slot>& schema) {
  schema.Field("isAdded", &Slot::isAdded);
  schema.Field("numHistory", &Slot::numHistory);
  schema.Field("numGarderob", &Slot::numGarderob);
  schema.Field("needAddedDress", &Slot::needAddedDress);
  schema.Field("needAddedHair", &Slot::needAddedHair);
  schema.Field("needAddedNpc", &Slot::needAddedNpc);
  schema.Field("needAddedMakeup", &Slot::needAddedMakeup);
  schema.Field("needAddedAccessories", &Slot::needAddedAccessories);
}

std::vector<PrizeItem> Self::Slot::Items() const {
  std::vector<PrizeItem> items;
  // `kind` is generic so that it accepts both OutfitType values and kNpcLook; either becomes the
  // plain number that OutfitInfo holds and the log shows.
  const auto add = [&](auto kind, const std::vector<int>& indexes) {
    const int number = static_cast<int>(kind);
    for (const int index : indexes) items.push_back({{number, numHistory, numGarderob, index}, std::to_string(number)});
  };
  add(OutfitType::CLOTHES, needAddedDress);
  add(OutfitType::HAIR, needAddedHair);
  add(KupitNaryad::kNpcLook, needAddedNpc);
  add(OutfitType::FACE, needAddedMakeup);
  add(OutfitType::ACCESSORY, needAddedAccessories);
  return items;
}

void Self::Describe(engine::Schema<Self>& schema) {
  schema.Field("fortuneWheel", &Self::fortuneWheel).Required();
  schema.Field("numCurrentSlot", &Self::numCurrentSlot);
  schema.Field("slots", &Self::slots);
  schema.Field("restoredButton", &Self::restoredButton).Required();
  schema.Field("panel", &Self::panel).Required();
  schema.Handler("Restored", &Self::Restored);
  schema.Handler("RestoredToOutfitStore", &Self::RestoredToOutfitStore);
  schema.Handler("ClosePanel", &Self::ClosePanel);
}

// Lists the wardrobes in which an item has to be looked up. In a story without indexed wardrobes,
// wardrobe 2 means both 0 and 1, and any other value means 0. In an indexed story clothes belong
// to their own wardrobe, while the other kinds are looked up in all of them: a count of 3 gives 0,
// 1, 2.
std::vector<int> Self::GetWardrobeIndexesForCheck(const OutfitInfo& item) const {
  constexpr int kBothLegacyWardrobes = 2;
  if (!WardrobeService::IsIndexedStory(*_progressService, item.StoryId)) {
    return item.WardrobeId == kBothLegacyWardrobes ? std::vector{0, 1} : std::vector{0};
  }
  if (item.OutfitType == static_cast<int>(OutfitType::CLOTHES)) return {item.WardrobeId};
  // The parentheses make a vector of that many elements; braces would make one element holding the
  // count.
  std::vector<int> all(WardrobeService::GetWardrobeCountByStoryId(*_progressService, item.StoryId));
  std::iota(all.begin(), all.end(), 0);
  return all;
}

bool Self::Holds(const OutfitInfo& item, int wardrobe) const {
  StoryData& data = *_progressService->GetStoryDataInfo(item.StoryId).Data;
  // An NPC look is kept by the story, not by a wardrobe, so `wardrobe` plays no part.
  if (item.OutfitType == KupitNaryad::kNpcLook) return data.HasRouletteNPC(item.OutfitId);
  return data.GlobalHeroOutfits.GetWardrobe(wardrobe).Has(static_cast<OutfitType>(item.OutfitType), item.OutfitId);
}

bool Self::IsOutfitMissing(const PrizeItem& item) const {
  // One wardrobe without the item is enough. An item for wardrobes 0 and 1 that is only in 0 is
  // therefore missing here and present for HasOutfitPresent.
  return !std::ranges::all_of(GetWardrobeIndexesForCheck(item.outfit),
                              std::bind_front(&Self::Holds, this, item.outfit));
}

bool Self::HasOutfitPresent(const PrizeItem& item) const {
  return std::ranges::any_of(GetWardrobeIndexesForCheck(item.outfit), std::bind_front(&Self::Holds, this, item.outfit));
}

std::vector<PrizeItem> Self::WonItems() const {
  std::vector<PrizeItem> items;
  for (size_t position = 0; position < slots.size(); ++position) {
    // Slots beyond the record's end read as flag 0 and add nothing.
    if (Flag(position) != 0) std::ranges::copy(slots[position].Items(), std::back_inserter(items));
  }
  return items;
}

void Self::CheckRestoreOldValue() {
  bool hasChanged = false;
  for (size_t position = 0; position < slots.size(); ++position) {
    if (Flag(position) == 1) continue;
    // A single item in a single wardrobe is enough to count the prize as won. A slot without items
    // is never marked, because none_of is true for an empty list.
    if (std::ranges::none_of(slots[position].Items(), std::bind_front(&Self::HasOutfitPresent, this))) continue;
    MarkWon(position);
    hasChanged = true;
  }
  // MarkWon has already rewritten `restoredString`, so one request after the loop carries all the
  // new flags. It is not awaited.
  if (hasChanged) fortuneWheel->phpScript->GetSetRestoredSuperPrize(PhpFortune::kSetRecord, restoredString);
}

void Self::CheckValueJson() {
  restoredButton->SetActive(std::ranges::any_of(WonItems(), std::bind_front(&Self::IsOutfitMissing, this)));
}

engine::Task<> Self::GrantWonPrizes(std::string logPrefix) {
  const engine::Ref<KupitNaryad> grants = fortuneWheel->kupitNaryad;
  // Grants every won item, not just the missing ones. GrantPrizeItems does not upload, so the
  // upload follows once, after the last item.
  co_await GrantPrizeItems(grants, WonItems(), std::move(logPrefix));
  co_await grants->PostDataToServer();
}

engine::Task<> Self::Restored() {
  co_await GrantWonPrizes("Winner in RestoredSuperPrize: RestoredAsync");
  // Reached only after the grant and the upload have finished; if either throws, the button stays
  // for another try.
  restoredButton->SetActive(false);
  panel->SetActive(true);
}

}  // namespace game
