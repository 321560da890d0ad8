/*
 * Computes the wheel's prices, guarantees and day limits without touching the screen or the
 * server. Randomness and the current time come in as arguments, and only MoveGuarantees changes
 * what it is given.
 */
#include "game/fortune/WheelRules.h"

#include <regex>

#include "engine/base/Random.h"
#include "engine/base/Strings.h"

namespace game::wheel {

int SpinPrice(int spinsTaken) {
  struct Rung {
    int upToSpins;
    int price;
  };
  // The bounds are inclusive: after 4 spins the next costs 10, after 5 it costs 15, and from 25 on
  // it costs the top price, as it does for a negative count.
  constexpr Rung kLadder[] = {{1, 0}, {4, 10}, {9, 15}, {14, 30}, {19, 60}, {24, 80}};
  constexpr int kTopPrice = 100;
  for (const auto [upToSpins, price] : kLadder) {
    if (spinsTaken >= 0 && spinsTaken <= upToSpins) return price;
  }
  return kTopPrice;
}

std::vector<int> Standing::Unwon() const {
  std::vector<int> unwon;
  for (int prize = 0; prize < std::ssize(currentWins); ++prize) {
    if (currentWins[prize] == 0) unwon.push_back(prize);
  }
  return unwon;
}

int DrawGuaranteeStep(engine::Random& random) {
  constexpr int kShortest = 64;
  constexpr int kLongest = 99;
  return random.Int(kShortest, kLongest + 1);
}

std::array<int, kSlotCount> ProposeGuarantees(engine::Random& random) {
  const int near = DrawGuaranteeStep(random);
  const int far = near + DrawGuaranteeStep(random);
  return random.Int(0, kSlotCount) == 0 ? std::array{near, far} : std::array{far, near};
}

// The win must already be marked in own, since Unwon decides the branch.
void MoveGuarantees(Standing& own, Standing& other, bool wasGuaranteed, int step) {
  constexpr int kDelayAfterLuckyLastPrize = 100;
  if (own.Unwon().empty()) {
    own.garantSpinNumber = kExhausted;
    if (!wasGuaranteed && !other.IsExhausted()) other.garantSpinNumber += kDelayAfterLuckyLastPrize;
  } else if (other.IsExhausted()) {
    // With the other slot exhausted, a lucky win leaves the guarantee where it was.
    if (wasGuaranteed) own.garantSpinNumber += step;
  } else {
    // The slots take turns: from 80 for own and 150 for the other, a step of 70 gives 220 and 150.
    other.garantSpinNumber = std::max(own.garantSpinNumber, other.garantSpinNumber);
    own.garantSpinNumber = other.garantSpinNumber + step;
  }
}

ServerTime ParseDateTime(const std::string& text) {
  std::smatch date;
  std::smatch time;
  if (!std::regex_search(text, date, std::regex(R"(^(\d\d)-(\d\d)-(\d{4}))")) ||
      !std::regex_search(text, time, std::regex(R"((\d\d):(\d\d):(\d\d))"))) {
    throw std::invalid_argument("\"" + text + "\" is no date and time");
  }
  const auto number = [](const std::ssub_match& digits) { return engine::ParseInt(digits.str()); };
  return TimeUtils::FromUtc(
      {number(date[3]), number(date[1]), number(date[2]), number(time[1]), number(time[2]), number(time[3])});
}

ServerTime EndOfDay(ServerTime now) {
  constexpr auto kDayStart = 4h;
  // Shifting by four hours makes the day start at midnight for floor: 02:00 on the 7th ends at
  // 04:00 that day, while 04:00 sharp already belongs to the day ending on the 8th.
  return std::chrono::floor<std::chrono::days>(now - kDayStart) + std::chrono::days(1) + kDayStart;
}

int DayOfMonth(ServerTime time) { return TimeUtils::ToUtc(time).day; }

}  // namespace game::wheel
