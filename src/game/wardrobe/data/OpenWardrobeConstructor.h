#pragma once

#include "game/story/controller/ScenePart.h"

namespace game {

/// Darkens the screen, and behind that swaps the location for the wardrobe and centres the hero.
class OpenWardrobeConstructor : public ScenePart {
 public:
  using ScenePart::ScenePart;

  engine::Routine OpenWardrobe();

 private:
  void Open();
  void PoseHero();
};

}  // namespace game
