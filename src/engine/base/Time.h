#pragma once

#include <chrono>
#include <cstdint>

using namespace std::chrono_literals;

namespace engine {

using Seconds = std::chrono::duration<double>;

/// The run's frame clock, in seconds. The world advances it. The calendar is the platform's business.
struct FrameClock {
  static constexpr double kFrameTime = 1.0 / 60;
  static constexpr double kFixedStep = 0.02;

  double scale = 1;
  double time = 0;
  double realTime = 0;
  float delta = 0;
  float realDelta = 0;
  std::int64_t frame = 0;
};

/// Scaled seconds since the start, and since the last frame.
double GameTime();
float DeltaTime();
/// The same, whatever the time scale.
double RealTime();
float RealDeltaTime();
std::int64_t FrameNumber();

}  // namespace engine
