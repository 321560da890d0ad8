#pragma once

#include "game/story/controller/ScenePart.h"

namespace game {

/// Loads what a chapter needs before its first line.
class LoadAssetsOnStartStory : public ScenePart {
 public:
  using ScenePart::ScenePart;

  engine::Routine LoadLocation();
};

}  // namespace game
