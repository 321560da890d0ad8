#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

/// A component hears of the pointer by also deriving from one of the listeners below. An event goes to the nearest
/// node, from the one under the finger upward, that has a running listener of its kind, and there to all of them.
namespace engine {

class Node;

/// One gesture of one pointer: the same object from the press to the release. Positions are screen pixels, y up.
struct PointerEvent {
  int id = 0;
  Vec2 position{0};
  Vec2 delta{0};
  Vec2 pressPosition{0};
  bool isDragging = false;

  /// Who gets the release, the click and the drag. A listener may replace or clear them in mid-gesture.
  Ref<Node> pressTarget;
  Ref<Node> clickTarget;
  Ref<Node> dragTarget;
};

class PressListener {
 public:
  virtual ~PressListener() = default;
  virtual void OnPointerDown(PointerEvent& /*event*/) {}
  /// Also comes when the touch is cancelled, or turns into another node's drag.
  virtual void OnPointerUp(PointerEvent& /*event*/) {}
};

class ClickListener {
 public:
  virtual ~ClickListener() = default;
  /// A listener that refuses still keeps the click from those above it.
  virtual bool AcceptsClick() const { return true; }
  /// The pointer was pressed and released over this node.
  virtual void OnPointerClick(PointerEvent& event) = 0;
};

class DragListener {
 public:
  virtual ~DragListener() = default;
  /// Asked once the pointer has set off. A refused drag goes to an ancestor, if one accepts it.
  virtual bool AcceptsDrag(const PointerEvent& /*event*/) const { return true; }
  /// A press that may turn into a drag.
  virtual void OnDragPossible(PointerEvent& /*event*/) {}
  virtual void OnDragBegin(PointerEvent& /*event*/) {}
  virtual void OnDrag(PointerEvent& /*event*/) {}
  virtual void OnDragEnd(PointerEvent& /*event*/) {}
};

class WheelListener {
 public:
  virtual ~WheelListener() = default;
  virtual bool AcceptsWheel() const = 0;
  virtual void OnWheel(float notches) = 0;
};

}  // namespace engine
