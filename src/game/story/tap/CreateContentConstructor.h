#pragma once

#include <memory>
#include <string>

#include "game/story/controller/ScenePart.h"
#include "game/story/tap/BlackoutColors.h"
#include "game/story/tap/ChangeLocationConstructor.h"
#include "game/story/tap/KatScenesConstructor.h"
#include "game/story/tap/LayersInOldStoriesConstructor.h"
#include "game/story/tap/LocationNotChangesConstructor.h"
#include "game/story/tap/MusicAndSoundConstructor.h"
#include "game/story/tap/SceneEffectsConstructor.h"
#include "game/story/tap/ShowHideLayerAndTapConstructor.h"

namespace game {

class AddEmeraldsPromoCodeFromInkConstructor;
class WardrobeVariableStateHandlerConstructor;

/// The dispatcher: turns each line into all that the scene must do for it, and in the end makes its box.
class CreateContentConstructor : public ScenePart {
 public:
  CreateContentConstructor(MyInk& myInk, std::shared_ptr<engine::Template> textTemplate);

  /// Dispatches the current line.
  void Locations();
  /// Starts its cut-scene.
  void KatScenes();
  /// Starts its melody.
  void StartSound();

  /// Shows the speaker's figure and the line after `delay` seconds.
  engine::Routine CreateTextWithCharacter(std::string text, float delay);
  void CreateTextWithOutCharacter(const std::string& text);

  game::BlackoutColorLocationConstructor BlackoutColorLocationConstructor{_myInk};
  game::ChangeLocationConstructor ChangeLocationConstructor{_myInk};
  game::LocationNotChangesConstructor LocationNotChangesConstructor{_myInk};
  game::KatScenesConstructor KatScenesConstructor{_myInk};
  game::MusicAndSoundConstructor MusicAndSoundConstructor{_myInk};
  game::BlackoutColorKatSceneConstructor BlackoutColorKatSceneConstructor{_myInk};
  game::LayersInOldStoriesConstructor LayersInOldStoriesConstructor{_myInk};
  game::SceneEffectsConstructor SceneEffectsConstructor{_myInk};
  std::shared_ptr<game::WardrobeVariableStateHandlerConstructor> WardrobeVariableStateHandlerConstructor;
  std::shared_ptr<game::AddEmeraldsPromoCodeFromInkConstructor> AddEmeraldsPromoCodeFromInkConstructor;
  game::ShowHideLayerAndTapConstructor ShowHideLayerAndTapConstructor{_myInk};

 private:
  void ReadTransitionSpeed();
  void RunSceneEffects();
  void CreateLineView(const std::string& text);

  std::shared_ptr<engine::Template> _textTemplate;
};

}  // namespace game
