#include "engine/platform/WallClock.h"

#include "engine/base/Time.h"

namespace engine {
namespace {

WallClock::Moment::duration SinceStart() {
  return std::chrono::round<WallClock::Moment::duration>(Seconds(RealTime()));
}

}  // namespace

WallClock::Moment WallClock::Now() const {
  return _origin ? *_origin + SinceStart() : std::chrono::system_clock::now();
}

void WallClock::Set(Moment now) { _origin = now - SinceStart(); }

}  // namespace engine
