#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "game/story/controller/ScenePart.h"

namespace game {

/// Shows a cut-scene, or a chain of them, in place of the location, and holds the line back until it is tapped away.
class KatScenesConstructor : public ScenePart {
 public:
  using ScenePart::ScenePart;

  void ShowKatScene(std::string text);
  /// The tap on the picture.
  void KatSceneButton();

 private:
  engine::Routine CreateKatScene();
  engine::Routine startNextKat();
  /// Shows the cut-scene that `number` names. One that cannot be shown is logged, and the story goes on.
  engine::Routine ShowOrSkip(std::function<int()> number);
  engine::Task<bool> Show(int number);
  engine::Routine VkluchitCanvasDeleteKatScene();

  void Dismiss();
  engine::Routine HideKatScene(bool crossFades);
  engine::Routine ShowZatemnenieEkranaPosleKatScene(bool crossFades);
  engine::Routine ZapuskTextPosleKatSceni();
  void SozdanieTextaPoslePoyavleniyaLocacii();

  std::string _heldText;
  engine::Ref<engine::Node> _shown;
  bool _endKats = false;  ///< The next tap shows a further member of the chain.
  int numKat = 0;         ///< That member's place in the chain.
};

}  // namespace game
