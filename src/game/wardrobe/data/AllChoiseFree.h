#pragma once

#include "game/story/controller/ScenePart.h"

namespace game {

/// Makes everything in the wardrobe and the shops free, for the rest of the scene.
class AllChoiseFree : public ScenePart {
 public:
  using ScenePart::ScenePart;

  void ChoiseFree();
};

}  // namespace game
