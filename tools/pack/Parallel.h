#pragma once

#include <atomic>
#include <iterator>
#include <thread>
#include <vector>

namespace pack {

/// Calls `work` for each of `items` on all cores, and returns when all are done. `work` must not throw.
void ForEachInParallel(auto& items, const auto& work) {
  std::atomic<std::size_t> next = 0;
  std::vector<std::jthread> threads(std::max(1u, std::thread::hardware_concurrency()));
  for (std::jthread& thread : threads) {
    thread = std::jthread([&] {
      for (std::size_t index = next++; index < std::size(items); index = next++) work(items[index]);
    });
  }
}

}  // namespace pack
