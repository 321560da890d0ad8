#pragma once

#include <cstddef>

namespace engine {

/// Asks memory for the first `bytes` of an object that will be read soon. Between frames the game sleeps, and what a
/// frame reads has left the processor's caches by the time it wakes; a loop that reads many objects one after another
/// then waits for each in turn, where objects asked for together arrive side by side. A fetch asked for in advance
/// never faults, so reaching past the end of a smaller object does no harm.
inline void FetchAhead(const void* object, std::size_t bytes) {
  constexpr std::size_t kCacheLine = 64;
  if (object == nullptr) return;
  const auto* start = static_cast<const char*>(object);
  for (std::size_t offset = 0; offset < bytes; offset += kCacheLine) __builtin_prefetch(start + offset);
}

}  // namespace engine
