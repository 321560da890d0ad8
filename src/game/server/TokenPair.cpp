/*
 * Judges a pair's expiry moments by the device's clock in whole seconds, unless `MarkIssued` found
 * the access token already expired on arrival.
 */
#include "game/server/TokenPair.h"

#include "game/core/TimeUtils.h"

namespace game {
namespace {

std::int64_t NowSeconds() { return TimeUtils::NowMs() / 1000; }

}  // namespace

void TokenPair::MarkIssued() { isJudgedByServer = AccessExpiresIn <= NowSeconds(); }

bool TokenPair::ShouldRefresh() const { return !isJudgedByServer && AccessExpiresIn < NowSeconds(); }

bool TokenPair::IsRefreshExpired() const { return !isJudgedByServer && RefreshExpiresIn < NowSeconds(); }

}  // namespace game
