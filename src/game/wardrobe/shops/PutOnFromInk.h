#pragma once

#include <string>
#include <string_view>

#include "game/progress/OutfitType.h"
#include "game/story/controller/ScenePart.h"

namespace game {

class ProgressService;

/// Serves the script's "1-address": the item is worn, and is the player's own from then on. An address that the active
/// wardrobe does not know is put on the figure all the same, but not recorded.
class ScriptedDresser : public ScenePart {
 public:
  using ScenePart::ScenePart;

 protected:
  void PutOn(OutfitType kind, std::string_view command, const std::string& address);

 private:
  void Grant(OutfitType kind, int item) const;

  engine::Inject<ProgressService> _progressService;
};

class PutOnClothesFromInkConstructor : public ScriptedDresser {
 public:
  using ScriptedDresser::ScriptedDresser;

  void PutOnClothes(const std::string& address) { PutOn(OutfitType::CLOTHES, InkVar::kPutOnOutfit, address); }
};

class PutOnHairFromInkConstructor : public ScriptedDresser {
 public:
  using ScriptedDresser::ScriptedDresser;

  void PutOnHair(const std::string& address) { PutOn(OutfitType::HAIR, InkVar::kPutOnHair, address); }
};

}  // namespace game
