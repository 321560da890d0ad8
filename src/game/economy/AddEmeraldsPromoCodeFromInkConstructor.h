#pragma once

#include "game/story/controller/ScenePart.h"

namespace game {

/// Grants the emeralds of a promo code that the script names.
class AddEmeraldsPromoCodeFromInkConstructor : public ScenePart {
 public:
  using ScenePart::ScenePart;

  void Run();
};

}  // namespace game
