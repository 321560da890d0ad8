#pragma once

#include <string>
#include <vector>

#include "game/story/controller/ScenePart.h"
#include "game/wardrobe/engine/FigureSlot.h"

namespace game {

/// Applies the script's locks: items forced on the hero, and the wardrobe button that is blocked meanwhile.
/// A lock acts when its value changes. 0 ends it; any other value is a position in the level table's list, except
/// for the outfits and hairstyles of the stories below 8, which have special values.
class NonReplaceableThingsConstructor : public ScenePart {
 public:
  using ScenePart::ScenePart;

  void Check();

 private:
  using Action = void (NonReplaceableThingsConstructor::*)(int value);

  void OnChange(std::string_view variable, int& lastApplied, Action action);
  void Dress(int value);
  void BeforeEightStoryDress(int value);
  void RestoreKeptDress();
  void Hair(int value);
  void BeforeEightStoryHair(int value);
  void Accessuar(int value);
  void Thing(int value);
  void Decoration(int value);
  void BlockWardrobe(int value);

  FigureSlot& Layer(FigureLayer layer) const;
  void Force(FigureLayer layer, const std::vector<std::string>& addresses, int position);
  void SetWardrobeLocked(bool isLocked);
};

}  // namespace game
