#include "game/home/account/AccountRecord.h"

#include <stdexcept>

#include "engine/base/Strings.h"
#include "game/core/ReplyText.h"

namespace game {

namespace {

constexpr std::string_view kSeparator = "%%%%";
constexpr std::size_t kIdField = 0;
constexpr std::size_t kStateField = 4;
constexpr std::size_t kBlockField = 5;
constexpr std::size_t kRecoveryFieldCount = 7;

[[noreturn]] void ThrowMalformed() { throw std::invalid_argument("the account's record is malformed"); }

int NumberAt(const std::vector<std::string>& fields, std::size_t index) {
  const auto number = index < fields.size() ? engine::TryParseInt(fields[index]) : std::nullopt;
  if (!number) ThrowMalformed();
  return *number;
}

}  // namespace

DeviceState ParseTakeoverState(std::string_view reply) {
  return static_cast<DeviceState>(NumberAt(SplitReply(reply, kSeparator), kStateField));
}

RecoveryRecord RecoveryRecord::Parse(std::string_view reply) {
  const auto fields = SplitReply(reply, kSeparator);
  if (fields.size() < kRecoveryFieldCount) ThrowMalformed();
  return {.playerId = NumberAt(fields, kIdField),
          .isOnOtherDevice = static_cast<DeviceState>(NumberAt(fields, kStateField)) == DeviceState::OnOtherDevice,
          .isBlocked = fields[kBlockField] == "3"};
}

}  // namespace game
