#pragma once

#include "engine/base/Math.h"
#include "game/story/controller/ScenePart.h"

namespace game {

/// Reads "r,g,b", each 0 to 255, as a fully transparent colour.
engine::Color ReadDarkeningColor(const InkVariables& vars, std::string_view name);

/// Gives the darkening panel the line's colour and speed.
class BlackoutColorLocationConstructor : public ScenePart {
 public:
  using ScenePart::ScenePart;

  void ChangeColor();
};

/// The colour of the darkenings around cut-scenes, which newer chapters set apart.
class BlackoutColorKatSceneConstructor : public ScenePart {
 public:
  using ScenePart::ScenePart;

  /// Reads the colour.
  void ChangeColor();
  /// Gives it to the panel.
  void ChangeColorNew();
};

}  // namespace game
