/*
 * Moves a node along its local x with a coroutine that eases frame by frame. Each move has a small
 * shared state of its own, through which pausing reaches the running coroutine.
 */
#include "game/ui/widgets/ImageTweenMove.h"

#include "engine/Engine.h"

namespace game {

REGISTER_COMPONENT(ImageTweenMove);

void MoveByTask::Get(engine::Ref<engine::Node> transform, float distance, float duration) {
  _myTransform = std::move(transform);
  _distance = distance;
  _duration = duration;
  Move();
}

void MoveByTask::Move() {
  _moveTween = std::make_shared<Tween>();
  Run(_moveTween, _myTransform, _distance, _duration);
}

void MoveByTask::PauseGt() {
  if (_moveTween) _moveTween->isPaused = true;
}

void MoveByTask::PlayGt() {
  if (_moveTween) _moveTween->isPaused = false;
}

// `x` is the local position to arrive at, not an offset. The coroutine shares ownership of
// `tween`, so it can still read the flag after the mover has been replaced.
engine::Task<> MoveByTask::Run(std::shared_ptr<Tween> tween, engine::Ref<engine::Node> node, float x, float duration) {
  const float from = node->LocalPosition().x;
  engine::LogInfo("Движение начато");
  for (float share = 0; share < 1;) {
    co_await engine::NextFrame();
    // The node may have been destroyed during the wait, so it is checked before each use.
    if (!node) co_return engine::LogInfo("Движение прервано");
    if (tween->isPaused) continue;

    // With a duration of 5, a frame of 0.02 s adds 0.004. A duration of zero or less arrives in
    // one step instead of dividing by it.
    share = duration > 0 ? share + engine::DeltaTime() / duration : 1;
    // The position is read anew each frame, so changes that others make to y and z survive.
    engine::Vec3 position = node->LocalPosition();
    position.x = engine::Lerp(from, x, engine::Eased(engine::Ease::InOutSine, share));
    node->SetLocalPosition(position);
  }
  engine::LogInfo("Объект достиг конечной точки!");
}

void ImageTweenMove::Describe(engine::Schema<ImageTweenMove>& schema) {
  schema.Field("myTransform", &ImageTweenMove::_myTransform).Required();
  schema.Field("distance", &ImageTweenMove::_distance);
  schema.Field("duration", &ImageTweenMove::_duration);
  schema.Handler("Bubble_Move", &ImageTweenMove::Bubble_Move);
  schema.Handler("Bubble_Pause", &ImageTweenMove::Bubble_Pause);
  schema.Handler("Bubble_Play", &ImageTweenMove::Bubble_Play);
}

void ImageTweenMove::Bubble_Move() {
  _mover.Get(_myTransform, _distance, _duration);
  engine::LogInfo("Bubble_Move");
}

}  // namespace game
