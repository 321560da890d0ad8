#pragma once

#include <vector>

#include "game/minigames/PickGame.h"
#include "game/minigames/games/switches/SwitchPanel.h"

namespace engine {
class BoxArea;
}

namespace game {

/// The two looks of a switch and its light during a check.
class SwitchButtonComponents : public engine::Component {
 public:
  static void Describe(engine::Schema<SwitchButtonComponents>& schema);

  engine::Ref<engine::Node> switchOn;
  engine::Ref<engine::Node> switchOff;
  engine::Ref<engine::Node> ligthEffect;  ///< Sic.
};

/// Seven switches and a green button: three switches on light the button, which checks them against the winning
/// pattern; the third wrong check loses.
class RuleMiniGameZZButton : public PickMiniGame {
 public:
  static void Describe(engine::Schema<RuleMiniGameZZButton>& schema);

  static constexpr int kGreenButtonIndex = 7;
  static constexpr engine::Seconds kRightPause{5};
  static constexpr engine::Seconds kWrongPause{1.5};

  /// For authored bindings: 0 or 1 becomes the result; any other value keeps the one held.
  void EndGame(int result);

 protected:
  void Begin() override;
  void OnPick(engine::Node& picked, PickableObject& pickable) override;

 private:
  void Toggle(engine::Node& picked, int index);
  engine::Routine CheckRoutine();
  void ShowSwitch(int index, bool isOn) const;

  SwitchPanel _panel;
  std::vector<engine::Ref<PickableObject>> pickableObjects;
  engine::Ref<PickableObject> greenButton;
  engine::Ref<engine::Node> greenButtonLight;
  std::vector<int> currentActiveToggle;
  std::vector<int> winActiveToggle;
  int numberOfAttempts = 0;
  std::vector<Clip> toogleClips;  ///< Sic.
  Clip wrongToogleClip;
  Clip rightToggleClip;
  int endValue = 0;
  bool _isChecking = false;
};

}  // namespace game
