#pragma once

#include "game/story/controller/ScenePart.h"

namespace game {

/// Switches and fades the prop and the layers of an older story's location, as the script has them.
class LayersInOldStoriesConstructor : public ScenePart {
 public:
  using ScenePart::ScenePart;

  /// Returns whether it started an animation that the line should wait for.
  bool Run();

 private:
  void SwitchLayers();
  bool FadeLayers();
};

}  // namespace game
