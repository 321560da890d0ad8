/*
 * Finds and records the character looks that a story's slots share, and turns the shared record
 * into JSON text and back.
 */
#include "game/progress/StoryData.h"

#include <algorithm>

#include "game/core/JsonUtils.h"

namespace game {

bool StoryData::HasRouletteNPC(int index) const {
  const RouletteNpc* look = RouletteNPCs.Find(index);
  return look && look->IsClaimed;
}

bool StoryData::HasRouletteNpc(int index) const { return RouletteNPCs.contains(index); }

RouletteNpc* StoryData::GetRouletteNPC(int index) { return RouletteNPCs.Find(index); }

// Adding a held index again overwrites its flag: true, then false, leaves it unclaimed.
void StoryData::AddRouletteNPCs(int index, bool isClaimed) { RouletteNPCs[index].IsClaimed = isClaimed; }

const NpcOutfit* StoryData::GetPremiumNPC(int storyId, int wardrobeId, int outfitId) const {
  const auto found = std::ranges::find(PremiumNPCs, NpcOutfit{storyId, wardrobeId, outfitId});
  return found == PremiumNPCs.end() ? nullptr : &*found;
}

const NpcOutfit* StoryData::GetPremiumNPC(int storyId, int outfitId) const {
  // With {1, 2, 7} and {1, 3, 7} held, story 1 and outfit 7 give whichever stands first in the
  // list.
  const auto found = std::ranges::find_if(
      PremiumNPCs, [&](const NpcOutfit& look) { return look.StoryId == storyId && look.OutfitId == outfitId; });
  return found == PremiumNPCs.end() ? nullptr : &*found;
}

void StoryData::AddPremiumNPC(int storyId, int wardrobeId, int outfitId) {
  if (GetPremiumNPC(storyId, wardrobeId, outfitId)) return;
  // Growing the vector may move its elements, so keep no pointer from GetPremiumNPC across this
  // call.
  PremiumNPCs.push_back({storyId, wardrobeId, outfitId});
}

std::string StoryData::ToJson() const { return JsonUtils::ToJson(*this); }

std::optional<StoryData> StoryData::FromStoredText(std::string_view text) {
  return JsonUtils::FromJson<StoryData>(text);
}

}  // namespace game
