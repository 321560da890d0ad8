#include "game/jigsaw/service/JigsawRules.h"

#include <algorithm>
#include <cmath>

namespace game {

int JigsawUnlockPrice(int brilliantCost, int adCost, int showedAds) {
  if (adCost == 0) return brilliantCost;
  // One rounding to single precision after each step, never a fused multiply-add.
  const float share = static_cast<float>(showedAds) / static_cast<float>(adCost);
  const volatile float paidByAds = share * static_cast<float>(brilliantCost);
  const float left = static_cast<float>(brilliantCost) - paidByAds;
  // More adverts than the puzzle takes make it free; a price below nothing would credit emeralds.
  return std::max(static_cast<int>(std::ceil(left)), 0);
}

int JigsawRemainingAds(int adCost, int showedAds) { return adCost - showedAds; }

}  // namespace game
