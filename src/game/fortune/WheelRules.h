#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/economy/ServerClock.h"

namespace engine {
class Random;
}

/// The rules of the fortune wheel, apart from its screen. Sectors 0 to 7 pay currency. Sectors 8 and 9 are *slots*
/// that give super prizes until all are won, and currency after that.
namespace game::wheel {

inline constexpr int kSectorCount = 10;
inline constexpr int kFirstSlotSector = 8;
inline constexpr int kSlotCount = 2;
/// The angle at which the wheel has each sector under the pointer.
inline constexpr std::array<float, kSectorCount> slotAngle{-135, -45, -15, 15, 45, 135, 165, 195, 90, -90};

/// The day's second spin is paid with an advert, or else with this many emeralds.
inline constexpr int kPriceInsteadOfAdvert = 20;
inline constexpr int kSpinsBeforeAdvert = 1;
inline constexpr int kSpinsBeforePaid = 2;

/// In emeralds, after that many spins of the day.
int SpinPrice(int spinsTaken);

/// The guarantee of a slot whose prizes are all won.
inline constexpr int kExhausted = -1;

/// The player's standing with one slot.
struct Standing {
  bool IsExhausted() const { return garantSpinNumber == kExhausted; }
  bool IsGuaranteedAt(int paidSpins) const { return !IsExhausted() && paidSpins >= garantSpinNumber; }
  /// The indexes of the prizes that can still be won.
  std::vector<int> Unwon() const;

  int garantSpinNumber = 0;      ///< The count of paid spins at which its next prize is certain.
  std::vector<int> currentWins;  ///< 1 for each prize that is won.
};

/// First guarantees for a new player: one slot's is near, the other's about twice as far.
std::array<int, kSlotCount> ProposeGuarantees(engine::Random& random);
/// The distance from one guarantee to the next.
int DrawGuaranteeStep(engine::Random& random);
/// Moves both guarantees after a prize of `own` was marked as won.
void MoveGuarantees(Standing& own, Standing& other, bool wasGuaranteed, int step);

/// Reads a date "MM-dd-yyyy" at the start and the first "HH:mm:ss". Throws `std::invalid_argument` without them.
ServerTime ParseDateTime(const std::string& text);
/// The wheel's day ends at 04:00 of the server's clock.
ServerTime EndOfDay(ServerTime now);
int DayOfMonth(ServerTime time);

}  // namespace game::wheel
