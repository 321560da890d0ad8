#pragma once

#include "game/story/controller/ScenePart.h"

namespace game {

/// Steps through the items of the open shop.
class FlipInShopsIntializer : public ScenePart {
 public:
  using ScenePart::ScenePart;

  void Flip(int whatShop, bool right);
};

}  // namespace game
