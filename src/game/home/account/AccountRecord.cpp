/*
 * Reads the server's account reply into a record by splitting it and picking fields by position. A
 * takeover gets its player id from the caller, while a recovery reads it from the reply along with
 * the block state. Both share the reading of balances and device state.
 */
#include "game/home/account/AccountRecord.h"

#include <stdexcept>

#include "engine/base/Strings.h"
#include "game/core/Device.h"
#include "game/core/ReplyText.h"

namespace game {

namespace {

constexpr std::string_view kSeparator = "%%%%";
constexpr std::size_t kIdField = 0;
constexpr std::size_t kEmeraldsField = 2;
constexpr std::size_t kKeysField = 3;
constexpr std::size_t kStateField = 4;
constexpr std::size_t kBlockField = 5;
constexpr std::size_t kRecoveryFieldCount = 7;

[[noreturn]] void ThrowMalformed() { throw std::invalid_argument("the account's record is malformed"); }

// A missing field and one that is not a number are treated alike: both throw.
int NumberAt(const std::vector<std::string>& fields, std::size_t index) {
  const auto number = index < fields.size() ? engine::TryParseInt(fields[index]) : std::nullopt;
  if (!number) ThrowMalformed();
  return *number;
}

// The highest index read here is 4, so a takeover reply needs at least five fields.
AccountRecord WithSharedFields(int playerId, const std::vector<std::string>& fields) {
  return {.playerId = playerId,
          .emeralds = NumberAt(fields, kEmeraldsField),
          .keys = NumberAt(fields, kKeysField),
          .isOnOtherDevice = static_cast<DeviceState>(NumberAt(fields, kStateField)) == DeviceState::OnOtherDevice};
}

}  // namespace

AccountRecord AccountRecord::OfTakeover(int playerId, std::string_view reply) {
  return WithSharedFields(playerId, SplitReply(reply, kSeparator));
}

AccountRecord AccountRecord::OfRecovery(std::string_view reply) {
  const auto fields = SplitReply(reply, kSeparator);
  // Checked before the block field is indexed directly below. The count is stricter than the
  // reading, whose highest index is 5.
  if (fields.size() < kRecoveryFieldCount) ThrowMalformed();
  AccountRecord record = WithSharedFields(NumberAt(fields, kIdField), fields);
  // Compared as text, so a value that is not a number means not blocked instead of malformed.
  record.isBlocked = fields[kBlockField] == "3";
  return record;
}

}  // namespace game
