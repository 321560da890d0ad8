#pragma once

#include <chrono>
#include <optional>

namespace engine {

/// The device's calendar clock: `Get<WallClock>().Now()`.
class WallClock {
 public:
  using Moment = std::chrono::system_clock::time_point;

  Moment Now() const;

  /// For tests: it is `now` from here on, and time passes only as frames do.
  void Set(Moment now);

 private:
  /// When it has been set: the moment at which the frame clock stood at zero.
  std::optional<Moment> _origin;
};

}  // namespace engine
