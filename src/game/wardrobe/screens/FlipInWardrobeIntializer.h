#pragma once

#include "game/story/controller/ScenePart.h"

namespace game {

/// Steps through the wardrobe's items.
class FlipInWardrobeIntializer : public ScenePart {
 public:
  using ScenePart::ScenePart;

  void Flip(int whatShop, bool right);
};

}  // namespace game
