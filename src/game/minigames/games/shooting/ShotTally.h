#pragma once

#include <optional>
#include <string_view>

#include "engine/base/Math.h"

namespace game {

/// The rules of the target shooting: a shot is a hit inside the square about the target, and the story grants the
/// shots.
struct ShotTally {
  /// Strictly inside the square of half side `reach` about `target`.
  static bool IsHit(engine::Vec2 sight, engine::Vec2 target, float reach);
  /// The number after the first "_" of a target's name, up to the next "_", counted from 1; nothing unless it is one
  /// of the `targets` there are.
  static std::optional<int> TargetNumber(std::string_view name, int targets);

  /// Counts a shot; true when it was the last.
  bool Fire(bool isHit);

  int kolvoPopitok = 0;  ///< Shots granted; even with none, one shot can be fired.
  int valueShoot = 0;    ///< Shots fired.
  int valueHits = 0;
};

}  // namespace game
