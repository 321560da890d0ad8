#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

/// What the server knows of a device's player.
struct PlayerRecord {
  /// Reads "id#email#state#emeralds#keys#dailyReward"; nothing for "null", which means an unknown
  /// device. Throws for any other text.
  static std::optional<PlayerRecord> Parse(std::string_view reply);

  int id = 0;
  std::string email;
  int deviceState = 0;
  int emeralds = 0;
  int keys = 0;
  std::string dailyReward;
};

}  // namespace game
