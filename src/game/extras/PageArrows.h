#pragma once

namespace game {

/// The arrows of a panel that pages through things one at a time.
struct PageArrows {
  bool left = false;
  bool right = false;
  bool operator==(const PageArrows&) const = default;
};

/// Arrows at `index` of `count` things, towards the neighbours that there are; none for a single thing.
inline PageArrows ArrowsAt(int index, int count) { return {index > 0 && count > 1, index < count - 1}; }

}  // namespace game
