#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/scene/Calls.h"
#include "engine/ui/Control.h"

namespace engine {

/// A number within a range that follows the finger along the node's rectangle, rightward or upward.
class RangeControl : public Control, public PressListener, public DragListener {
 public:
  static void Describe(Schema<RangeControl>& schema);

  float Value() const { return _value; }
  /// Holds it within the range, and raises `onChanged` if it changed.
  void SetValue(float value);
  void SetValueQuietly(float value);

  void OnPointerDown(PointerEvent& event) override { Follow(event); }
  bool AcceptsDrag(const PointerEvent& /*event*/) const override { return CanBeUsed(); }
  void OnDrag(PointerEvent& event) override { Follow(event); }
  void OnFieldsChanged() override { ShowValue(); }

  Event onChanged;

 protected:
  virtual void ShowValue() = 0;
  /// The share of the rectangle that the handle covers, and that the finger therefore need not travel.
  virtual float HandleShare() const { return 0; }

  /// The value as a share of the range.
  float Fraction() const;
  /// Anchors `part` between two shares of its parent's length.
  void Span(const Ref<Node>& part, float from, float to) const;

  void OnEnable() override { ShowValue(); }

 private:
  void Follow(const PointerEvent& event);

  float _value = 0;
  float _min = 0;
  float _max = 1;
  bool _vertical = false;
};

/// Shows its value by the length of `fill` and the place of `handle`. Not interactable, it is a progress bar.
class Slider : public RangeControl {
 public:
  static void Describe(Schema<Slider>& schema);

 private:
  void ShowValue() override;

  Ref<Node> _fill;
  Ref<Node> _handle;
};

/// The position of a `ScrollView`, from 0 at the left or bottom to 1. It works without a handle, as a mere value.
class Scrollbar : public RangeControl {
 public:
  static void Describe(Schema<Scrollbar>& schema);

  /// How much of the content is in view, from 0 to 1.
  void SetVisibleShare(float share);

 private:
  void ShowValue() override;
  float HandleShare() const override { return _visibleShare; }

  Ref<Node> _handle;
  float _visibleShare = 0.2f;
};

}  // namespace engine
