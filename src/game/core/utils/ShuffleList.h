#pragma once

#include <utility>
#include <vector>

#include "engine/base/Random.h"
#include "engine/base/System.h"

namespace game::ShuffleList {

/// Draws from the run's random source, and gives the same order for a seed on every platform.
template <class T>
void Shuffle(std::vector<T>& list) {
  for (int count = static_cast<int>(list.size()); count > 1; --count) {
    std::swap(list[count - 1], list[engine::Get<engine::Random>().Int(0, count)]);
  }
}

}  // namespace game::ShuffleList
