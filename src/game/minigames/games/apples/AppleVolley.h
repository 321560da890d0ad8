#pragma once

#include <optional>
#include <vector>

#include "engine/base/Math.h"

namespace engine {
class Random;
}

namespace game {

/// The point at `t` (clamped to 0..1) of the cubic curve through four control points.
struct Bezier {
  static engine::Vec3 GetFourPoint(engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3, float t);
};

/// The shots of the apple game: each shot uses an arrow, and an apple under the aim that was not hit before counts.
struct AppleVolley {
  struct Shot {
    std::optional<int> hit;  ///< The apple that fell.
    bool isLast = false;
  };

  static constexpr int kPaths = 5;
  /// Draws that look for a path whose apple still hangs; the last draw stands.
  static constexpr int kDraws = 100;

  Shot Fire(std::optional<int> appleUnderAim);
  /// A path from 0 to 4 whose apple has not been hit, unless every one has.
  int DrawPath(engine::Random& random) const;

  int retryCount = 1;  ///< Arrows left.
  std::vector<int> hitApple = std::vector<int>(kPaths, 0);
  int countHitApple = 0;
};

}  // namespace game
