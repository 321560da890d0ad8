#pragma once

#include <chrono>
#include <optional>

namespace engine {

/// The device's calendar clock: `Get<WallClock>().Now()`.
class WallClock {
 public:
  WallClock();

  using Moment = std::chrono::system_clock::time_point;

  Moment Now() const;
  /// Seconds since the run began, on a clock that, unlike the frame clock, keeps counting through stalls and while
  /// the device sleeps, and that no change of the calendar moves. Once set for tests, it follows the frames.
  double Running() const;

  /// For tests: it is `now` from here on, and time passes only as frames do.
  void Set(Moment now);

 private:
  /// When it has been set: the moment at which the frame clock stood at zero.
  std::optional<Moment> _origin;
  double _startedAt;
};

}  // namespace engine
