#pragma once

#include <optional>

#include "game/fortune/PrizeItems.h"
#include "game/fortune/WheelRules.h"

/// Readers of the wheel's replies. Each throws for a reply that does not fit, before anything has been changed.
namespace game::wheel {

std::vector<int> ParseNumbers(std::string_view text, std::string_view separator);
std::string JoinNumbers(const std::vector<int>& numbers, std::string_view separator);

struct SuperPrize {
  PrizeKeys keys;
  std::string thingsFileName;  ///< The address of what its panel shows.
  std::string thingsNameRu;
  std::string thingsNameEng;
};
using PrizeLists = std::array<std::vector<SuperPrize>, kSlotCount>;
PrizeLists ParsePrizeLists(std::string_view text);

struct CountersReply {
  int paidSpins;
  int boughtSpins;
  std::array<Standing, kSlotCount> standings;
  bool isNewDay;
};
CountersReply ParseCounters(std::string_view reply);

struct DayStatus {
  int timerIsRunning;
  int spinsTaken;
};
DayStatus ParseDayStatus(std::string_view reply);

/// What the server sends in place of a record of won prizes.
inline constexpr std::string_view kNoRestoreRecord = "0-0-0";

struct OpenReply {
  PrizeLists prizes;
  std::string restoredString;
  int lastSector;
  DayStatus day;
};
OpenReply ParseOpenReply(std::string_view reply);

struct SpinReply {
  bool isPriceCheck;
  int sector;
};
/// Nothing when the server has refused the spin.
std::optional<SpinReply> ParseSpin(std::string_view reply);

}  // namespace game::wheel
