#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace game {

/// Slides a node sideways to a local x. Each move runs on until it arrives or the node is destroyed.
class MoveByTask {
 public:
  static constexpr float kDefaultDistance = 10;
  static constexpr float kDefaultDuration = 5;

  /// Takes the three values and starts a move.
  void Get(engine::Ref<engine::Node> transform, float distance, float duration);
  void Move();
  /// These two reach only the latest move.
  void PauseGt();
  void PlayGt();

 private:
  struct Tween {
    bool isPaused = false;
  };

  static engine::Task<> Run(std::shared_ptr<Tween> tween, engine::Ref<engine::Node> node, float x, float duration);

  engine::Ref<engine::Node> _myTransform;
  float _distance = kDefaultDistance;
  float _duration = kDefaultDuration;
  std::shared_ptr<Tween> _moveTween;
};

/// Lets buttons and animations start, pause and resume the slide of a picture.
class ImageTweenMove : public engine::Component {
 public:
  static void Describe(engine::Schema<ImageTweenMove>& schema);

  void Bubble_Move();
  void Bubble_Pause() { _mover.PauseGt(); }
  void Bubble_Play() { _mover.PlayGt(); }

 private:
  void OnEnable() override { _mover = {}; }

  engine::Ref<engine::Node> _myTransform;
  float _distance = MoveByTask::kDefaultDistance;
  float _duration = MoveByTask::kDefaultDuration;
  MoveByTask _mover;
};

}  // namespace game
