#include "engine/base/Random.h"

#include <random>

namespace engine {

Random::Random() : _state(std::random_device()()) {}

int Random::Int(int min, int limit) {
  if (limit <= min) return min;
  const auto span = static_cast<std::uint64_t>(std::int64_t{limit} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Random::Float(float min, float max) {
  constexpr int kBits = 24;  // All that a float holds.
  return min + (max - min) * (static_cast<float>(Next() >> (64 - kBits)) / ((1 << kBits) - 1));
}

// SplitMix64: the same numbers from the same seed with any standard library.
std::uint64_t Random::Next() {
  std::uint64_t mixed = _state += 0x9e3779b97f4a7c15;
  mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
  mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
  return mixed ^ (mixed >> 31);
}

}  // namespace engine
