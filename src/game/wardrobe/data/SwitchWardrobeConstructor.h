#pragma once

#include "game/story/controller/ScenePart.h"

namespace game {

/// Dresses the hero from another wardrobe.
class SwitchWardrobeConstructor : public ScenePart {
 public:
  using ScenePart::ScenePart;

  void SwitchWardrobe(int storyId, int wardrobe);
};

class VNSwitchWardrobeConstructor : public ScenePart {
 public:
  static constexpr int kStory = 10;
  using ScenePart::ScenePart;

  void SwitchWardrobe(int wardrobe);
};

class NnvnSwitchWardrobeConstructor : public ScenePart {
 public:
  static constexpr int kStory = 14;
  using ScenePart::ScenePart;

  void SwitchWardrobe(int wardrobe);
};

}  // namespace game
