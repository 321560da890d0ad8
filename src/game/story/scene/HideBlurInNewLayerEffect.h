#pragma once

#include "engine/scene/Component.h"

namespace game {

class MyInk;

/// Switched on by the closing animation of the blur and blink overlays, to bring the location back into focus.
class HideBlurInNewLayerEffect : public engine::Component {
 public:
  static void Describe(engine::Schema<HideBlurInNewLayerEffect>& schema);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<MyInk> myInk;
};

}  // namespace game
