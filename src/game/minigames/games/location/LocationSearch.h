#pragma once

#include <optional>
#include <vector>

namespace game {

/// How a held finger pans the wide location: against the finger, one unit of the world for every 100 pixels, and
/// never past either end while that end is on screen.
struct LocationPan {
  static constexpr float kPixelsPerUnit = 100;

  /// One frame of the press: how far the location would go, or nothing while it may not move. `drag` is the finger's
  /// way since the last frame, in pixels; the ends and the screen's edges are in the world.
  std::optional<float> Step(float drag, float leftStop, float rightStop, float leftEdge, float rightEdge);

  bool stopMoveRight = false;
  bool stopMoveleft = false;
};

/// What the taps have revealed: each object once, a valuable one counting toward the result.
struct LocationFinds {
  explicit LocationFinds(int objects) : allobjectsForTap(objects, 0) {}

  /// False for an object revealed already, which uses no tap.
  bool Reveal(int index, bool isValuable);
  bool IsOver(int attempts) const { return popitki >= attempts; }

  std::vector<int> allobjectsForTap;  ///< By object: 1 once tapped.
  int value = 0;                      ///< Valuable objects found.
  int popitki = 0;                    ///< Taps used.
};

}  // namespace game
