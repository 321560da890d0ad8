#pragma once

#include "engine/scene/Component.h"
#include "game/economy/ServerClock.h"

namespace game {

/// Keys come back one at a time, until the player holds this many.
inline constexpr int kRefilledKeys = 2;
inline constexpr auto kKeyRefillTime = 3h;
/// When the next key is due; it exists only while one is.
inline constexpr StoredDate kNextKeyDue{{"StartTimeYearkeys", "StartTimeMonthkeys", "StartTimeDaykeys",
                                         "StartTimeHourkeys", "StartTimeMinuteskeys", "StartTimeSecundeskeys"}};

/// Counts down to the next key, for the menus' currency bar and for the story's plate.
class KeyRefillTimer : public engine::Component {
 protected:
  /// Sets the next deadline and counts down to it. Ignored while an earlier call is still waiting.
  void TimerKeys();
  /// "Key countdown". It replaces the one that is running.
  void Otchetkeys();

  virtual int HeldKeys() const = 0;
  /// Nothing leaves the stored deadline as it is.
  virtual std::optional<ServerTime> NextDeadline() const;
  virtual void ShowTimeLeft(const std::string& text) = 0;
  /// The countdown found that no key is due.
  virtual void OnKeysFull() = 0;
  /// Credits the key, and calls `TimerKeys` if another may follow.
  virtual engine::Routine addKeys() = 0;

  ServerClock _clock;

 private:
  engine::Routine SetDeadline();
  engine::Routine CountDown();

  engine::Routine _deadlineStep;
};

}  // namespace game
