#pragma once

#include "game/story/controller/ScenePart.h"

namespace game {

/// Opens the in-story shop windows by number.
class ShopsInStoryInitializer : public ScenePart {
 public:
  using ScenePart::ScenePart;

  void ShowShopsInStory(int number);
};

}  // namespace game
