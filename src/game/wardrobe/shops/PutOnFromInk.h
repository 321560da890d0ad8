#pragma once

#include "game/story/controller/ScenePart.h"

namespace game {

/// Puts on the outfit that the script names.
class PutOnClothesFromInkConstructor : public ScenePart {
 public:
  using ScenePart::ScenePart;

  void PutOnClothes(const std::string& address);
};

/// Puts on the hairstyle that the script names.
class PutOnHairFromInkConstructor : public ScenePart {
 public:
  using ScenePart::ScenePart;

  void PutOnHair(const std::string& address);
};

}  // namespace game
