#pragma once

#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "game/progress/OutfitType.h"

namespace game {

class KupitNaryad;

/// What a super prize or an outfit code holds, as the server writes it. "0" stands for nothing.
struct PrizeKeys {
  std::string naryadkeyValue;              ///< Entries "kind;story;wardrobe;item", joined by ".".
  std::string naryadkeyAdditionallyValue;  ///< Entries "kind;item;item...": more of each entry of that kind.
  std::string makeupValue;                 ///< "kind;story;wardrobe;item.item...".
  std::string accessoriesValue;            ///< Likewise.
};

struct PrizeItem {
  OutfitInfo outfit;
  std::string origin;  ///< Which key named it; the end of its line in the log.
};

/// Throws unless every key is sound, so that a prize is never granted in part.
std::vector<PrizeItem> ParsePrizeItems(const PrizeKeys& keys);

/// Puts the items into the player's progress, without uploading it. Each is logged after `logPrefix`, if there is one.
engine::Task<> GrantPrizeItems(engine::Ref<KupitNaryad> grants, std::vector<PrizeItem> items, std::string logPrefix);

}  // namespace game
