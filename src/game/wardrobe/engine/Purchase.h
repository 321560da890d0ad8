#pragma once

#include <functional>

#include "engine/async/Task.h"

namespace game {

class MyInk;

/// The one way in which the wardrobe and the shops spend emeralds. Both calls open the "not enough emeralds" window
/// and yield false when the balance is short.
struct Purchase {
  /// Lets `record` add the item to the story's data, and charges once the server has accepted that. When it has not,
  /// the additions are taken back and the player is told. A free item is recorded and kept at once, and goes to the
  /// server with the progress.
  static engine::Task<bool> Confirmed(engine::Ref<MyInk> myInk, int price, std::function<void()> record);
  /// Charges without asking the server.
  static bool AtOnce(MyInk& myInk, int price);
};

}  // namespace game
