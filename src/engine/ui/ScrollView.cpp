/*
 * Moves a content node behind a viewport by drags, wheel notches, scrollbars and gliding. Limits
 * works out the range of offsets that these movements are held to or measured against. While a
 * drag lasts, OnDrag places the content and OnLateFrame only measures its speed; afterwards Glide
 * spends that speed or springs the content back. The scrollbars are then brought into line
 * quietly, so that they do not call back into SetPosition.
 */
#include "engine/ui/ScrollView.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScreenQueries.h"
#include "engine/ui/Slider.h"

namespace engine {
namespace {

/// The share of its speed that gliding content keeps after one second.
constexpr float kGlideRetention = 0.135f;
constexpr float kSpringTime = 0.1f;
constexpr float kRestingSpeed = 1;
/// How quickly the measured speed follows the finger, per second.
constexpr float kSpeedResponse = 15;
constexpr float kGive = 0.55f;
constexpr float kWheelStep = 140;
/// A scrollbar this close to the content's position is left alone, so it keeps a value that code has set exactly.
constexpr float kBarTolerance = 1e-4f;

/// How far content follows a pull past its end: ever less, and never further than `length`.
float Give(float pull, float length) {
  // With a length of 100, a pull of 100 moves the content about 35 and a pull of 1000 about 85.
  // The guard keeps an empty viewport from dividing by zero.
  return length > 0 ? std::copysign(length - length / (std::abs(pull) * kGive / length + 1), pull) : 0;
}

}  // namespace

REGISTER_COMPONENT(ScrollView);

void ScrollView::Describe(Schema<ScrollView>& schema) {
  schema.Field("content", &ScrollView::_content);
  schema.Field("viewport", &ScrollView::_viewport);
  schema.Field("horizontal", &ScrollView::_horizontal);
  schema.Field("vertical", &ScrollView::_vertical);
  schema.Field("overscroll", &ScrollView::_overscroll);
  schema.Field("inertia", &ScrollView::_inertia);
  schema.Field("horizontalBar", &ScrollView::_horizontalBar);
  schema.Field("verticalBar", &ScrollView::_verticalBar);
}

void ScrollView::SetContent(Ref<Node> content) {
  _content = std::move(content);
  // The dragged offset belongs to the old content, so the new one stays put until another drag
  // begins.
  _isDragging = false;
  StopMoving();
}

bool ScrollView::AcceptsDrag(const PointerEvent& event) const {
  // The longer side of the way since the press decides, and an exact diagonal counts as vertical.
  const Vec2 way = glm::abs(event.position - event.pressPosition);
  return way.x > way.y ? _horizontal : _vertical;
}

void ScrollView::OnDragBegin(PointerEvent& /*event*/) {
  if (!_content) return;
  _isDragging = true;
  _draggedOffset = _lastOffset = _content->Offset();
}

void ScrollView::OnDrag(PointerEvent& event) {
  if (!_isDragging || !_content) return;
  const std::optional<Affine> fromScreen = LocalToScreen(*_content->Parent()).Inverse();
  if (!fromScreen) return;

  // The finger moves in pixels and the offset in the parent's units. Axes() is 0 or 1 on each
  // axis, which cancels movement along a disabled one.
  _draggedOffset += fromScreen->Direction(event.delta) * Axes();
  const Rect limits = Limits();
  const Vec2 held = glm::clamp(_draggedOffset, limits.min, limits.max);
  const Vec2 pull = _draggedOffset - held;
  const Vec2 view = ViewportInContentSpace().Size();
  // Clamped forgets the excess, so the content follows as soon as the finger turns back. Elastic
  // keeps it, because Give needs the whole pull and not the part already yielded.
  if (_overscroll == Overscroll::Clamped) _draggedOffset = held;
  const bool isElastic = _overscroll == Overscroll::Elastic;
  _content->SetOffset(isElastic ? held + Vec2(Give(pull.x, view.x), Give(pull.y, view.y)) : _draggedOffset);
}

void ScrollView::OnWheel(float notches) {
  if (!_content) return;
  const Rect limits = Limits();
  StopMoving();
  _content->SetOffset(glm::clamp(_content->Offset() - Vec2(0, notches * kWheelStep), limits.min, limits.max));
}

void ScrollView::OnCreate() {
  if (_horizontalBar) _horizontalBar->onChanged.Add(*this, [this] { SetPosition(0, _horizontalBar->Value()); });
  if (_verticalBar) _verticalBar->onChanged.Add(*this, [this] { SetPosition(1, _verticalBar->Value()); });
}

void ScrollView::OnLateFrame() {
  const float seconds = RealDeltaTime();
  // A frame that took no time is skipped, since the speed below is a division by it.
  if (!_content || seconds <= 0) return;

  if (!_isDragging) {
    Glide(seconds);
  } else if (_inertia) {
    // At 60 frames a second a quarter of the new reading is blended in (15 / 60), so one uneven
    // frame does not decide the glide.
    _velocity = Lerp(_velocity, (_content->Offset() - _lastOffset) / seconds, seconds * kSpeedResponse);
  }
  _lastOffset = _content->Offset();
  UpdateScrollbars();
}

void ScrollView::OnDisable() {
  _isDragging = false;
  StopMoving();
}

Rect ScrollView::ViewportInContentSpace() const {
  const Node& viewport = _viewport ? *_viewport : GetNode();
  const Node& space = *_content->Parent();
  if (&viewport == &space) return viewport.LocalRect();
  return (space.ToWorld().Inverse().value_or(Affine{}) * viewport.ToWorld()).Bounds(viewport.LocalRect());
}

Rect ScrollView::Limits() const {
  const Rect view = ViewportInContentSpace();
  const Vec2 offset = _content->Offset();
  const Vec2 scale = glm::abs(Vec2(_content->Scale()));
  const Vec2 size = _content->Size() * scale;
  const Vec2 corner = Vec2(_content->LocalPosition()) + _content->LocalRect().min * scale;

  // A disabled axis keeps this single value, its present offset, so clamping never moves it.
  Rect limits{offset, offset};
  for (const int axis : {0, 1}) {
    if (Axes()[axis] == 0) continue;
    const float excess = size[axis] - view.Size()[axis];
    // The offset at which the content's lower or left edge meets the viewport's. For a view from 0
    // to 100 and content 300 high with its corner at -50 and its offset at 20, this is 70; the
    // limits are then 70 and -130, where the top edges meet.
    const float startInView = offset[axis] + view.min[axis] - corner[axis];
    // Content that is too small rests at the viewport's edge on the side of its pivot.
    limits.max[axis] = excess > 0 ? startInView : startInView - excess * _content->Pivot()[axis];
    limits.min[axis] = limits.max[axis] - std::max(excess, 0.f);
  }
  return limits;
}

float ScrollView::Position(int axis) const {
  if (!_content) return 0;
  const Rect limits = Limits();
  const float travel = limits.Size()[axis];
  // The greatest offset is position 0 and the least is 1; content pulled past an end gives a value
  // outside that range. Content with no room to travel reports its pivot.
  return travel > 0 ? (limits.max[axis] - _content->Offset()[axis]) / travel : _content->Pivot()[axis];
}

void ScrollView::SetPosition(int axis, float position) {
  if (!_content) return;
  // The layout is rebuilt first, so that Limits does not measure a size that is out of date.
  RebuildLayout(*_content);
  const Rect limits = Limits();
  Vec2 offset = _content->Offset();
  offset[axis] = limits.max[axis] - position * limits.Size()[axis];
  _content->SetOffset(offset);
  // A drag in progress goes on from here instead of jumping back to where the finger had the
  // content.
  _draggedOffset = offset;
  _velocity[axis] = 0;
}

void ScrollView::Glide(float seconds) {
  const Rect limits = Limits();
  Vec2 offset = _content->Offset();
  for (const int axis : {0, 1}) {
    float& speed = _velocity[axis];
    const float held = glm::clamp(offset[axis], limits.min[axis], limits.max[axis]);
    // Past an end the spring takes over the remaining speed, and friction is left out until the
    // content is back within the limits.
    if (_overscroll == Overscroll::Elastic && offset[axis] != held) {
      offset[axis] = Damp(offset[axis], held, speed, kSpringTime, seconds);
      if (std::abs(speed) < kRestingSpeed && std::abs(offset[axis] - held) < 1) offset[axis] = held;
      continue;
    }
    // Raising to the power of the time makes the slowing independent of the frame rate: a speed of
    // 1000 is 135 after a second, however many frames that took.
    speed *= std::pow(kGlideRetention, seconds);
    if (!_inertia || std::abs(speed) < kRestingSpeed) speed = 0;
    offset[axis] += speed * seconds;
  }
  if (_overscroll == Overscroll::Clamped) offset = glm::clamp(offset, limits.min, limits.max);
  if (offset != _content->Offset()) _content->SetOffset(offset);
}

void ScrollView::UpdateScrollbars() {
  for (const int axis : {0, 1}) {
    const Ref<Scrollbar>& bar = axis == 0 ? _horizontalBar : _verticalBar;
    if (!bar) continue;
    const float view = ViewportInContentSpace().Size()[axis];
    const float travel = Limits().Size()[axis];
    // A view of 100 with 200 left to travel gives a share of one third.
    bar->SetVisibleShare(travel > 0 ? view / (view + travel) : 1);
    if (travel > 0 && std::abs(bar->Value() - Position(axis)) > kBarTolerance) bar->SetValueQuietly(Position(axis));
  }
}

}  // namespace engine
