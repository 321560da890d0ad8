#pragma once

#include <string_view>

namespace game {

/// The "%%%%"-separated record in which the server hands an account to this device. Both readers throw for a malformed
/// record, and never quote it.
struct AccountRecord {
  /// This reply's first field is not read: the device has named the player itself.
  static AccountRecord OfTakeover(int playerId, std::string_view reply);
  static AccountRecord OfRecovery(std::string_view reply);

  int playerId = 0;
  int emeralds = 0;
  int keys = 0;
  bool isOnOtherDevice = false;
  /// Only a recovery tells this.
  bool isBlocked = false;
};

}  // namespace game
