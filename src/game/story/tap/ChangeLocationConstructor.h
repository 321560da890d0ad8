#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "game/story/controller/ScenePart.h"

namespace game {

/// Swaps the location, behind a darkening or by a cross-fade, and asks for the line afterwards.
class ChangeLocationConstructor : public ScenePart {
 public:
  using ScenePart::ScenePart;

  void ChangeLocation();

  /// Swaps at the middle of the darkening that is under way.
  engine::Routine DestroyLocation();
  /// Fades the new location in over the old one. A cut-scene that came first asks for the line itself.
  engine::Routine CreateLocationWithCanvas(bool requestsLine);

 private:
  engine::Routine ChangeStandartLocation();
  void HandOverToCutScene();
  void ChooseDarkening(float halfDarkLimit, float almostDarkFrom);

  engine::Task<std::shared_ptr<engine::Template>> LoadLocation();
  void CreateNewLocation(std::shared_ptr<engine::Template> loaded);
  engine::Routine SettingsAfterCreateLocation();
  void SettleLayerRequest();
  engine::Routine DestroyLocationWithCanvas();

  float _delayFromInk = 0;
};

}  // namespace game
