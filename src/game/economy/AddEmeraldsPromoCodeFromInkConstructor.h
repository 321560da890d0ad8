#pragma once

#include <string>

#include "engine/async/Task.h"
#include "game/story/controller/ScenePart.h"

namespace game {

/// Grants the emeralds of a promo code that the script names, and tells the script how that went.
class AddEmeraldsPromoCodeFromInkConstructor : public ScenePart {
 public:
  using ScenePart::ScenePart;

  /// After every line, so a code that got no verdict is tried again.
  void Run();

 private:
  /// The values that the script reads.
  enum class Outcome { Credited = 1, AlreadyUsed = 2 };

  engine::Routine CheckPromoCode(std::string code, int bril);
  void Conclude(Outcome outcome) const;

  engine::Routine _check;
};

}  // namespace game
