#pragma once

#include "engine/base/Math.h"

namespace engine {

/// The phone screen that the game sees, whatever the window's size. (0, 0) is its lower left corner.
struct Screen {
  glm::ivec2 size{1080, 2400};
};

/// This run's screen size, in pixels.
Vec2 ScreenSize();
int ScreenWidth();
int ScreenHeight();

}  // namespace engine
