/*
 * Each call reads the size from the one shared `Screen`, so nothing here goes stale.
 */
#include "engine/render/Screen.h"

#include "engine/base/System.h"

namespace engine {

Vec2 ScreenSize() { return Get<Screen>().size; }
int ScreenWidth() { return Get<Screen>().size.x; }
int ScreenHeight() { return Get<Screen>().size.y; }

}  // namespace engine
