#pragma once

#include <string_view>

#include "game/core/Device.h"

// The two "%%%%"-separated records in which the server hands an account to this device. Both
// readers throw for a malformed record, and never quote it.

namespace game {

/// Where the account that was taken over stands.
DeviceState ParseTakeoverState(std::string_view reply);

struct RecoveryRecord {
  static RecoveryRecord Parse(std::string_view reply);

  int playerId = 0;
  bool isOnOtherDevice = false;
  bool isBlocked = false;
};

}  // namespace game
