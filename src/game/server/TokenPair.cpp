#include "game/server/TokenPair.h"

#include "game/core/TimeUtils.h"

namespace game {

bool TokenPair::ShouldRefresh() const { return AccessExpiresIn < TimeUtils::Now(); }

bool TokenPair::IsRefreshExpired() const { return RefreshExpiresIn < TimeUtils::Now(); }

}  // namespace game
