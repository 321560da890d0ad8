#pragma once

#include "engine/di/Container.h"
#include "game/progress/OutfitType.h"
#include "game/story/controller/ScenePart.h"

namespace game {

class ProgressService;

/// Marks what the player has bought before, in any slot, as owned in the open shop.
class LoadDataOutfitsToStoriesConstuctor : public ScenePart {
 public:
  using ScenePart::ScenePart;

  /// Every kind that the appearance choice offers.
  void LoadAll();
  void Load(OutfitType kind);

 private:
  engine::Inject<ProgressService> _progressService;
};

}  // namespace game
