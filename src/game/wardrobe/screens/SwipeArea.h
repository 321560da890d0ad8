#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/scene/Calls.h"
#include "engine/scene/Component.h"

namespace game {

/// Turns a sideways swipe over its node into a call.
class SwipeArea : public engine::Component, public engine::DragListener {
 public:
  static void Describe(engine::Schema<SwipeArea>& schema);

  void OnDragEnd(engine::PointerEvent& event) override;

 private:
  engine::Event _onLeft;
  engine::Event _onRight;
};

}  // namespace game
