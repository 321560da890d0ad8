#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"

namespace game {

/// On a location that can fade in over the one before it.
class PoyavlenieLocaciiCanvas : public engine::Component {
 public:
  static void Describe(engine::Schema<PoyavlenieLocaciiCanvas>& schema);

  /// In seconds; 0 when the location came behind a darkening.
  float RevealLength() const;

 protected:
  void OnEnable() override;

 private:
  /// Plays the reveal.
  engine::Ref<engine::Animator> ObjectWithRectMask;
};

}  // namespace game
