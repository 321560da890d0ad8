/*
 * Reads the run's one `FrameClock`, which the first call creates with its default values; without
 * a world it throws.
 */
#include "engine/base/Time.h"

#include "engine/base/System.h"

namespace engine {

double GameTime() { return Get<FrameClock>().time; }
float DeltaTime() { return Get<FrameClock>().delta; }
double RealTime() { return Get<FrameClock>().realTime; }
float RealDeltaTime() { return Get<FrameClock>().realDelta; }
std::int64_t FrameNumber() { return Get<FrameClock>().frame; }

}  // namespace engine
