#pragma once

#include <cstdint>

namespace engine {

/// Chance for play, not for secrets. The run's source is `Get<Random>()`; playtests seed it.
class Random {
 public:
  Random();
  explicit Random(std::uint64_t seed) : _state(seed) {}

  /// From `min` up to but not including `limit`; `min` when the range is empty.
  int Int(int min, int limit);
  /// From `min` to `max`, both included.
  float Float(float min = 0, float max = 1);

 private:
  std::uint64_t Next();
  std::uint64_t _state;
};

}  // namespace engine
