#pragma once

#include "game/story/controller/ScenePart.h"

namespace game {

/// Switches the scene's ten layers, which the older stories use.
class ShowHideLayersInOldStories : public ScenePart {
 public:
  using ScenePart::ScenePart;

  void ShowLayers(const InkFields& newLayerEffect);
};

}  // namespace game
