/*
 * Changes values over a number of frames in coroutines. A timed tween applies the share for the
 * elapsed time, waits for the next frame and adds that frame's `DeltaTime`, then sets the exact
 * target once the duration is over. The movers for position, offset, scale and rotation share
 * `Glide` and pass it through `Restart`.
 */
#include "engine/animation/Tween.h"

#include "engine/render/Drawable.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

/// One function for each setter, so that `Restart` tells the kinds of tween apart.
template <auto Setter, class Value>
Routine Glide(Ref<Node> node, Value from, Value to, Seconds duration, Ease ease) {
  // A duration of zero skips the loop and sets the target at once, so nothing is divided by zero.
  for (double elapsed = 0; elapsed < duration.count(); elapsed += DeltaTime()) {
    (*node.*Setter)(from + (to - from) * Eased(ease, static_cast<float>(elapsed / duration.count())));
    co_await NextFrame();
  }
  (*node.*Setter)(to);
}

}  // namespace

// `apply` is taken by value, so the coroutine keeps its own copy between frames.
Routine Tween([[maybe_unused]] Ref<Node> node, Seconds duration, Ease ease, std::function<void(float)> apply) {
  for (double elapsed = 0; elapsed < duration.count(); elapsed += DeltaTime()) {
    apply(Eased(ease, static_cast<float>(elapsed / duration.count())));
    co_await NextFrame();
  }
  apply(1);
}

Routine FadeTo(Ref<Node> node, float alpha, Seconds duration, Ease ease) {
  Color* color = nullptr;
  if (auto* drawable = node->As<Drawable>()) color = &drawable->color;
  // On a node with both, the `Graphic` wins over the `Drawable`.
  if (auto* graphic = node->As<Graphic>()) color = &graphic->color;
  if (!color) co_return;
  const float from = color->a;
  for (double elapsed = 0; elapsed < duration.count(); elapsed += DeltaTime()) {
    color->a = from + (alpha - from) * Eased(ease, static_cast<float>(elapsed / duration.count()));
    co_await NextFrame();
  }
  color->a = alpha;
}

Routine YoYo([[maybe_unused]] Ref<Node> node, Seconds halfPeriod, Ease ease, std::function<void(float)> apply) {
  for (double elapsed = 0;; elapsed += DeltaTime()) {
    // The phase runs from 0 to 2 and is folded back after 1: with a half period of 2 seconds, 3
    // seconds gives phase 1.5 and share 0.5 before easing. The way back thus retraces the same
    // eased values.
    const double phase = std::fmod(elapsed / halfPeriod.count(), 2.0);
    apply(Eased(ease, static_cast<float>(phase <= 1 ? phase : 2 - phase)));
    co_await NextFrame();
  }
}

void StopTweens(const Node& node) { StopRoutines(node); }

Routine MoveTo(Ref<Node> node, Vec3 position, Seconds duration, Ease ease) {
  // The start is read at the call, so a tween that replaces another sets off from where the node
  // is now.
  return Restart(Glide<&Node::SetLocalPosition>(node, node->LocalPosition(), position, duration, ease));
}

Routine SlideTo(Ref<Node> node, Vec2 offset, Seconds duration, Ease ease) {
  return Restart(Glide<&Node::SetOffset>(node, node->Offset(), offset, duration, ease));
}

Routine ScaleTo(Ref<Node> node, Vec3 scale, Seconds duration, Ease ease) {
  return Restart(Glide<&Node::SetScale>(node, node->Scale(), scale, duration, ease));
}

Routine RotateTo(Ref<Node> node, Vec3 degrees, Seconds duration, Ease ease) {
  // Angles are blended as plain numbers: from 350 to 10 the node turns back through 180, not on
  // across 360.
  return Restart(Glide<&Node::SetRotation>(node, node->Rotation(), degrees, duration, ease));
}

}  // namespace engine
