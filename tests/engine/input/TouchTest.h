#pragma once

#include "engine/input/Input.h"
#include "engine/platform/AppInfo.h"
#include "engine/ui/ScreenQueries.h"
#include "tests/engine/TempFolder.h"
#include "tests/engine/WorldTest.h"

namespace engine {

/// A world with a finger. On an overlay canvas of factor 1, the centre of the screen is `kCenter`.
class TouchTest : protected TempFolder, public WorldTest {
 protected:
  static constexpr Vec2 kCenter{540, 1200};

  TouchTest() { Get<AppInfo>().dataFolder = path; }

  void Press(Vec2 point, int finger = 0) {
    Get<Input>().PushPointerDown(finger, point);
    world.Step();
  }
  void Move(Vec2 point) {
    Get<Input>().PushPointerMove(0, point);
    world.Step();
  }
  void Release() {
    Get<Input>().PushPointerUp(0, Get<Input>().PointerPosition());
    world.Step();
  }

  void Tap(Vec2 point) {
    Press(point);
    Release();
  }
  void Tap(const Ref<Node>& node) {
    world.Step();
    Tap(ScreenRect(*node).Center());
  }

  /// Moves in ten equal steps, one a frame, and stays down.
  void Pull(Vec2 from, Vec2 way) {
    Press(from);
    for (int step = 1; step <= 10; ++step) Move(from + way * (static_cast<float>(step) / 10));
  }
};

}  // namespace engine
