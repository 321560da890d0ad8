#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"

namespace game {

class AllAnimationForHistory;

/// Hides a change of item: the figure moves while its picture fades out, and comes back in the new item.
struct FigureFade {
  /// Each yields the wait until the item may be changed unseen.
  engine::Pause Out(bool right) const;
  engine::Pause OutForFace(bool right) const;
  engine::Pause OutWith(engine::Controller motion) const;

  void In() const;

  engine::Ref<engine::Node> figure, picture;
  engine::Ref<AllAnimationForHistory> animations;
};

}  // namespace game
