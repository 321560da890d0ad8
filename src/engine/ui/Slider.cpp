/*
 * Keeps a number within a range, lets the finger set it, and shows it by moving the anchors of
 * other nodes. Follow turns a screen point into a value for SetValue, which clamps it, has the
 * subclass show it and raises the event only on a change.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/scene/Schema.h"
#include "engine/ui/ScreenQueries.h"

namespace engine {

REGISTER_COMPONENT(Slider);
REGISTER_COMPONENT(Scrollbar);

void RangeControl::Describe(Schema<RangeControl>& schema) {
  schema.Extends<Control>();
  schema.Field("value", &RangeControl::_value);
  schema.Field("min", &RangeControl::_min);
  schema.Field("max", &RangeControl::_max);
  schema.Field("vertical", &RangeControl::_vertical);
  schema.Field("onChanged", &RangeControl::onChanged);
}

void RangeControl::SetValue(float value) {
  const float before = _value;
  SetValueQuietly(value);
  if (_value != before) onChanged.Emit();
}

void RangeControl::SetValueQuietly(float value) {
  // Clamping would turn a NaN into the minimum, so it is dropped and the old value stays.
  if (std::isnan(value)) return;
  _value = std::max(_min, std::min(value, _max));
  ShowValue();
}

float RangeControl::Fraction() const { return _max > _min ? Clamp01((_value - _min) / (_max - _min)) : 0; }

void RangeControl::Span(const Ref<Node>& part, float from, float to) const {
  if (!part) return;
  Vec2 min = part->AnchorMin();
  Vec2 max = part->AnchorMax();
  // The flag serves as an index, 0 for x and 1 for y; the anchors across it stay as they are.
  min[_vertical] = from;
  max[_vertical] = to;
  if (min != part->AnchorMin() || max != part->AnchorMax()) part->SetAnchors(min, max);
}

void RangeControl::Follow(const PointerEvent& event) {
  const std::optional<Vec2> point = ScreenToLocal(GetNode(), event.position);
  const Rect track = GetNode().LocalRect();
  const float travel = track.Size()[_vertical] * (1 - HandleShare());
  if (!CanBeUsed() || !point || travel <= 0) return;
  // The finger leads the handle's centre. On a track of 200 with a share of 0.2 the travel is 160,
  // so 80 past the centre already gives the maximum.
  SetValue(Lerp(_min, _max, 0.5f + (*point - track.Center())[_vertical] / travel));
}

void Slider::Describe(Schema<Slider>& schema) {
  schema.Extends<RangeControl>();
  schema.Field("fill", &Slider::_fill);
  schema.Field("handle", &Slider::_handle);
}

void Slider::ShowValue() {
  Span(_fill, 0, Fraction());
  Span(_handle, Fraction(), Fraction());
}

void Scrollbar::Describe(Schema<Scrollbar>& schema) {
  schema.Extends<RangeControl>();
  schema.Field("handle", &Scrollbar::_handle);
}

void Scrollbar::SetVisibleShare(float share) {
  _visibleShare = Clamp01(share);
  ShowValue();
}

void Scrollbar::ShowValue() {
  // At the top of the range with a share of 0.25, the handle spans 0.75 to 1 and does not leave
  // the track.
  const float start = Fraction() * (1 - _visibleShare);
  Span(_handle, start, start + _visibleShare);
}

}  // namespace engine
