#pragma once

#include "engine/scene/Node.h"
#include "game/story/controller/ScenePart.h"

namespace game {

/// Takes a running blur away while the wardrobe is open.
class TurnOnOffBlur : public ScenePart {
 public:
  using ScenePart::ScenePart;

  void TurnOff();
  /// Puts back the blur that `TurnOff` took, if it took one.
  void TurnOn();

  bool IsBlurActive = false;

 private:
  void Show(bool blurred);

  engine::Ref<engine::Node> _blurredEffect;
};

}  // namespace game
