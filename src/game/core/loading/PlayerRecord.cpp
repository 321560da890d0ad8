/*
 * Turns the server's "#"-separated reply into a player record, after ruling out the null reply.
 */
#include "game/core/loading/PlayerRecord.h"

#include <stdexcept>

#include "engine/base/Strings.h"
#include "game/core/ReplyText.h"

namespace game {

namespace {
// The order is the order of the fields in the reply, and the last name counts them. For
// "7#mail#1#20#3#x", `kEmeralds` is 3 and picks 20. Fields past the sixth are ignored.
enum Field { kId, kEmail, kDeviceState, kEmeralds, kKeys, kDailyReward, kFieldCount };
}

std::optional<PlayerRecord> PlayerRecord::Parse(std::string_view reply) {
  if (CleanReply(reply) == kNullReply) return std::nullopt;
  const auto fields = SplitReply(reply, "#");
  if (fields.size() < kFieldCount) throw std::invalid_argument("the player record is too short");
  return PlayerRecord{.id = engine::ParseInt(fields[kId]),
                      .email = fields[kEmail],
                      .deviceState = engine::ParseInt(fields[kDeviceState]),
                      .emeralds = engine::ParseInt(fields[kEmeralds]),
                      .keys = engine::ParseInt(fields[kKeys]),
                      .dailyReward = fields[kDailyReward]};
}

}  // namespace game
