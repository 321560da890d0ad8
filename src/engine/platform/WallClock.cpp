/*
 * Tells calendar time and running time from the system's clocks until a moment is set; from then
 * on both follow the frame clock.
 */
#include "engine/platform/WallClock.h"

#include <time.h>

#include "engine/base/Time.h"

namespace engine {
namespace {

WallClock::Moment::duration SinceStart() {
  return std::chrono::round<WallClock::Moment::duration>(Seconds(RealTime()));
}

double SinceBoot() {
#ifdef CLOCK_BOOTTIME
  timespec now{};
  if (clock_gettime(CLOCK_BOOTTIME, &now) == 0) return static_cast<double>(now.tv_sec) + now.tv_nsec / 1e9;
#endif
  return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

WallClock::WallClock() : _startedAt(SinceBoot()) {}

double WallClock::Running() const { return _origin ? RealTime() : SinceBoot() - _startedAt; }

WallClock::Moment WallClock::Now() const {
  return _origin ? *_origin + SinceStart() : std::chrono::system_clock::now();
}

// Takes off the frame time so far, so that `Now` gives `now` at once: set at frame second 5, the
// origin lies 5 seconds earlier.
void WallClock::Set(Moment now) { _origin = now - SinceStart(); }

}  // namespace engine
