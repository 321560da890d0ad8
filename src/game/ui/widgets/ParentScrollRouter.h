#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"

namespace game {

/// Hands every drag of its node on to the drag listeners of all its ancestors, so that an element inside a scroll
/// view does not keep the drag to itself.
class ParentScrollRouter : public engine::Component, public engine::DragListener {
 public:
  void OnDragPossible(engine::PointerEvent& event) override { Forward(&DragListener::OnDragPossible, event); }
  void OnDragBegin(engine::PointerEvent& event) override { Forward(&DragListener::OnDragBegin, event); }
  void OnDrag(engine::PointerEvent& event) override { Forward(&DragListener::OnDrag, event); }
  void OnDragEnd(engine::PointerEvent& event) override { Forward(&DragListener::OnDragEnd, event); }

 private:
  void Forward(void (DragListener::*notice)(engine::PointerEvent&), engine::PointerEvent& event) const;
};

}  // namespace game
