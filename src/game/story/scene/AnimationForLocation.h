#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Plays a location's animations.
class AnimationForLocation : public engine::Component {
 public:
  void StartWorkWithAnimation(int obj, int numAnim, int numZvuk);
};

class AnimationForLocationSpine : public engine::Component {
 public:
  void StartAnimation(const std::string& numAnim);
};

}  // namespace game
