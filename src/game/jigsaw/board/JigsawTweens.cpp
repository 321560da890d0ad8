/*
 * Runs timed changes of an alpha, a position, a scale or a plain number. OnFrame advances
 * `_value`, Progress tells the listeners and calls the subclass's ApplyAt, and ApplyAt sends the
 * value through Factor, which shapes it by the curve and ends the play at 1. `_value` grows from 0
 * to 1 in both directions; the direction only decides which end is the start. Progress must apply
 * the value before it handles repeats, because a repeat switches on again the playing flag that
 * Factor has just cleared.
 */
#include "game/jigsaw/board/JigsawTweens.h"

#include "engine/Engine.h"
#include "engine/render/Drawable.h"
#include "engine/ui/Graphic.h"

namespace game {

REGISTER_COMPONENT(AlphaTween);
REGISTER_COMPONENT(PositionTween);
REGISTER_COMPONENT(ScaleTween);
REGISTER_COMPONENT(ValueTween);

void TweenBase::Describe(engine::Schema<TweenBase>& schema) {
  schema.Field("playbackDirection", &TweenBase::playbackDirection);
  schema.Field("curve", &TweenBase::curve);
  schema.Field("unscaledTime", &TweenBase::unscaledTime);
  schema.Field("playbackTime", &TweenBase::playbackTime);
  schema.Field("playOnCreate", &TweenBase::playOnCreate);
  schema.Field("repeat", &TweenBase::repeat);
  schema.Handler("PlayForward", &TweenBase::PlayForward);
  schema.Handler("PlayBackward", &TweenBase::PlayBackward);
}

void TweenBase::Initialize() {
  // The flag is set before the rest runs, since Play below leads to Progress, which calls
  // Initialize again. That call in Progress also readies a tween that is played before its own
  // OnCreate.
  if (std::exchange(_initialized, true)) return;
  // Whatever `playbackTime` holds at this moment is what ResetPlaybackTime returns to.
  _defaultPlaybackTime = playbackTime;
  OnInitialized();
  if (playOnCreate) Play(playbackDirection, true);
}

void TweenBase::PlayForward(bool resetValue) { Play(PlaybackDirection::FORWARD, resetValue); }
void TweenBase::PlayBackward(bool resetValue) { Play(PlaybackDirection::BACKWARD, resetValue); }

void TweenBase::Play(PlaybackDirection direction, bool resetValue) {
  if (resetValue) {
    _value = 0;
  } else if (_value != 0) {
    // Mirrors the time so that a reversed tween stays in place. Going forward from 0 to 10, a
    // linear tween caught at 0.3 stands at 3; backward it starts from 10, and 0.7 of that way is 3
    // again. A finished play at 1 becomes 0 and so runs its full length.
    _value = 1 - _value;
  }
  playbackDirection = direction;
  _isPlaying = true;
  // Puts the target at its starting point at once, without waiting for the next frame.
  Progress(_value, direction);
}

void TweenBase::Toggle(bool reset) {
  playbackDirection == PlaybackDirection::FORWARD ? PlayBackward(reset) : PlayForward(reset);
}

void TweenBase::StopTween(bool reset) {
  _isPlaying = false;
  if (reset) OnReset();
}

void TweenBase::OnFrame() {
  if (!_isPlaying) return;
  const float step = unscaledTime ? engine::RealDeltaTime() : engine::DeltaTime();
  // A step of 0.03 s in a play of 0.3 s adds 0.1. A playback time of 0 or less finishes in a
  // single frame and avoids the division.
  _value = engine::Clamp01(_value + (playbackTime > 0 ? step / playbackTime : 1.f));
  Progress(_value, playbackDirection);
}

void TweenBase::Progress(float value, PlaybackDirection direction) {
  Initialize();
  // Listeners hear the place between `from` and `to`, not the time: a backward play at 0.25
  // reports 0.75.
  onProgress.Emit(direction == PlaybackDirection::BACKWARD ? 1 - value : value);
  ApplyAt(value, direction);
  if (value < 1) return;
  if (repeat == RepeatType::PING_PONG) {
    // The restart calls Progress again from within, with the value 0, which returns before it gets
    // here; so the nesting is one level deep.
    Toggle(true);
  } else if (repeat == RepeatType::ZERO_TO_ONE) {
    direction == PlaybackDirection::BACKWARD ? PlayBackward(true) : PlayForward(true);
  }
}

float TweenBase::Factor(float value) {
  // AtProgress comes through here too, so AtProgress(1) ends a running play.
  if (value >= 1) _isPlaying = false;
  const float time = std::min(value, 1.f);
  // Only the time is capped. The curve may return less than 0 or more than 1, and each ApplyAt
  // decides whether to clamp that.
  return curve ? curve->At(time) : time;
}

namespace {

template <class Value>
Value Between(Value from, Value to, PlaybackDirection direction, float factor) {
  const bool forward = direction == PlaybackDirection::FORWARD;
  const Value start = forward ? from : to;
  const Value end = forward ? to : from;
  // From 2 to 6 with a factor of 0.25, forward gives 3 and backward gives 5.
  return start + (end - start) * factor;
}

void Parse(engine::Node& node, bool propagate, std::vector<TweenGraphics>& found) {
  // Every visited node adds an entry, even one with none of the three parts; its Alpha is then 0
  // and its SetAlpha does nothing.
  found.push_back({node.Get<engine::GraphicGroup>(), node.Get<engine::Graphic>(), node.Get<engine::Drawable>()});
  if (!propagate) return;
  for (const engine::Ref<engine::Node>& child : node.Children()) Parse(*child, true, found);
}

}  // namespace

float TweenGraphics::Alpha() const {
  if (canvasGroup) return canvasGroup->alpha;
  if (uiGraphics) return uiGraphics->color.a;
  if (spriteRenderer) return spriteRenderer->color.a;
  return 0;
}

// Must test the parts in the same order as Alpha, or the value would be read from one part and
// written to another.
void TweenGraphics::SetAlpha(float alpha) const {
  if (canvasGroup) {
    canvasGroup->alpha = alpha;
  } else if (uiGraphics) {
    uiGraphics->color.a = alpha;
  } else if (spriteRenderer) {
    spriteRenderer->color.a = alpha;
  }
}

void AlphaTween::Describe(engine::Schema<AlphaTween>& schema) {
  schema.Extends<TweenBase>();
  schema.Field("customObjects", &AlphaTween::customObjects);
  schema.Field("propagate", &AlphaTween::propagate);
  schema.Field("from", &AlphaTween::from);
  schema.Field("to", &AlphaTween::to);
}

std::vector<TweenGraphics> AlphaTween::DoParse(const std::vector<engine::Ref<engine::Node>>& objects, engine::Node& own,
                                               bool propagate) {
  std::vector<TweenGraphics> found;
  if (objects.empty()) {
    // The node alone, without its children, whatever `propagate` says.
    Parse(own, false, found);
    return found;
  }
  for (const engine::Ref<engine::Node>& object : objects) {
    if (object) Parse(*object, propagate, found);
  }
  return found;
}

void AlphaTween::OnInitialized() {
  // The targets are gathered once, at initialization; nodes added below them later are not faded.
  _graphics = DoParse(customObjects, GetNode(), propagate);
  if (!_graphics.empty()) _applied = _graphics.front().Alpha();
}

void AlphaTween::ApplyAt(float value, PlaybackDirection direction) {
  // The clamp cuts off a curve that overshoots, so the alpha stays between `from` and `to`.
  SetAlpha(Between(from, to, direction, engine::Clamp01(Factor(value))));
}

void AlphaTween::SetAlpha(float alpha) {
  _applied = alpha;
  for (const TweenGraphics& target : _graphics) target.SetAlpha(alpha);
}

void PositionTween::Describe(engine::Schema<PositionTween>& schema) {
  schema.Extends<TweenBase>();
  schema.Field("from", &PositionTween::from);
  schema.Field("to", &PositionTween::to);
  schema.Field("local", &PositionTween::local);
}

void PositionTween::FromCurrentPosition() { from = GetNode().LocalPosition(); }

void PositionTween::OnInitialized() { _applied = local ? GetNode().LocalPosition() : GetNode().WorldPosition(); }

void PositionTween::ApplyAt(float value, PlaybackDirection direction) {
  SetPosition(Between(from, to, direction, engine::Clamp01(Factor(value))));
}

void PositionTween::SetPosition(engine::Vec3 position) {
  _applied = position;
  local ? GetNode().SetLocalPosition(position) : GetNode().SetWorldPosition(position);
}

void ScaleTween::Describe(engine::Schema<ScaleTween>& schema) {
  schema.Extends<TweenBase>();
  schema.Field("from", &ScaleTween::from);
  schema.Field("to", &ScaleTween::to);
}

void ScaleTween::ApplyAt(float value, PlaybackDirection direction) {
  // Not clamped, unlike the other tweens: from 1 to 2, a curve value of 1.1 gives a scale of 2.1.
  SetScale(Between(from, to, direction, Factor(value)));
}

void ScaleTween::SetScale(engine::Vec3 scale) { GetNode().SetScale(scale); }

void ValueTween::Describe(engine::Schema<ValueTween>& schema) {
  schema.Extends<TweenBase>();
  schema.Field("from", &ValueTween::from);
  schema.Field("to", &ValueTween::to);
}

void ValueTween::ApplyAt(float value, PlaybackDirection direction) {
  // There is no target to change here; the number reaches the listeners of `onValue`, already
  // shaped and clamped.
  InvokeValue(Between(from, to, direction, engine::Clamp01(Factor(value))));
}

void ValueTween::InvokeValue(float value) {
  _applied = value;
  onValue.Emit(value);
}

}  // namespace game
