#pragma once

#include "game/progress/OutfitType.h"
#include "game/story/controller/ScenePart.h"

namespace game {

/// Steps through the in-story wardrobe's lists. A flip changes only what is shown.
class FlipInWardrobeIntializer : public ScenePart {
 public:
  using ScenePart::ScenePart;

  /// `whatShop` is an `ItemKind::flipKey`.
  void Flip(int whatShop, bool right);

 private:
  engine::Routine FlipInWardrobe(OutfitType kind, bool right);
};

}  // namespace game
