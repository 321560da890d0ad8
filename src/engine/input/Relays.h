#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/scene/Calls.h"
#include "engine/scene/Component.h"

/// These let content bind calls to the pointer. A handler finds the event in `PointerRouter::CurrentEvent`.
namespace engine {

class PressRelay : public Component, public PressListener {
 public:
  static void Describe(Schema<PressRelay>& schema);

  void OnPointerDown(PointerEvent& /*event*/) override { onDown.Emit(); }
  void OnPointerUp(PointerEvent& /*event*/) override { onUp.Emit(); }

  Event onDown;
  Event onUp;
};

class DragRelay : public Component, public DragListener {
 public:
  static void Describe(Schema<DragRelay>& schema);

  void OnDragBegin(PointerEvent& /*event*/) override { onBegin.Emit(); }
  void OnDrag(PointerEvent& /*event*/) override { onDrag.Emit(); }
  void OnDragEnd(PointerEvent& /*event*/) override { onEnd.Emit(); }

  Event onBegin;
  Event onDrag;
  Event onEnd;
};

}  // namespace engine
