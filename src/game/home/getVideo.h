#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Video;
}  // namespace engine

namespace game {

/// Plays an intro video, and hurries the animation that goes with it when the video does not start.
class getVideo : public engine::Component {
 public:
  static void Describe(engine::Schema<getVideo>& schema);

 protected:
  void OnEnable() override { Play(); }

 private:
  engine::Routine Play();

  engine::Ref<engine::Video> Video;
  engine::Ref<engine::Animator> animator;
};

}  // namespace game
