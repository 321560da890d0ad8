#pragma once

#include "engine/scene/Component.h"
#include "game/economy/ServerClock.h"

namespace game {

class FortuneWheel;
class IGameApiClient;

/// Counts down to the end of the wheel's day, from that day's second spin on, and then gives the free spin back.
class TimerFortune : public engine::Component {
 public:
  static void Describe(engine::Schema<TimerFortune>& schema);

  /// Reads the server's clock. A failure is logged and changes nothing.
  engine::Task<> GetRealTime();
  /// Starts the timer, here and on the server, and has the player reminded when it ends.
  engine::Task<> SetTimer();
  /// Takes up the countdown of a timer that the server says is running; ends after its first tick.
  engine::Task<> Timer();
  /// Ends the day.
  void ResetTimer();

  int timerIsRunning = 0;
  int whatDay = 0;  ///< The day of the month on which the server expects the end; 0 while unknown.

 private:
  void StartCountdown();
  /// The countdown. There is never more than one.
  engine::Routine OtchetFortuneTimer();
  void Tick();
  bool IsDayOver() const;

  engine::Inject<IGameApiClient> _apiClient;
  engine::Ref<FortuneWheel> _fortuneWheel;
  ServerTime _currentDateTime;  ///< Each tick adds a second.
  ServerTime dateTimeEnd;
  bool isGetTime = false;         ///< Both have been read from the server today.
  bool firstZaupuskTime = false;  ///< The countdown runs.
};

}  // namespace game
