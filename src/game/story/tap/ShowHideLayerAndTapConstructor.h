#pragma once

#include <string>

#include "game/story/controller/ScenePart.h"

namespace game {

/// On a line that stays in its location: runs the location's layer switch and animation, and asks for the
/// line's box unless something else will.
class ShowHideLayerAndTapConstructor : public ScenePart {
 public:
  using ScenePart::ScenePart;

  /// `textIsOnItsWay` when a darkening or a moving prop has already asked for the box.
  void Run(const std::string& text, bool textIsOnItsWay);

 private:
  void AnimateLocation();
};

}  // namespace game
