#pragma once

#include <memory>

#include "engine/scene/Node.h"
#include "game/story/controller/ScenePart.h"

namespace game {

class IGameLogger;
struct Polozheniyabtn;

/// Builds a button for each of the story's choices, runs their countdown, and takes the one that is picked.
class BtnChoiseConstructor : public ScenePart {
 public:
  BtnChoiseConstructor(MyInk& myInk, std::shared_ptr<engine::Template> buttonTemplate);

  void Run();
  /// Takes the choice at `index`, unless one has been taken already.
  void OnClickChoiceButton(int index);

  /// While a purchase or an advert is under way no button answers and the countdown stands still.
  void SetLocked(bool locked);
  bool IsLocked() const { return _isLocked || _isTaken; }

 private:
  engine::Routine AddbtnChoise();
  void PaymantButtons(int index);
  void StatsButtons(int index);
  void AdsButtons(int index);
  void ShowPlate(const engine::Ref<engine::Node>& plate);
  engine::Ref<engine::Node> CreateChoiceView(const std::string& text);
  engine::Vec3 PositionButtons(int index) const;
  void MakeRoomFor(int count) const;
  void ShowShade() const;
  const Polozheniyabtn& Layout(bool underPlate) const;

  engine::Routine RabotaTimera();
  engine::Routine Btnchose(int index);
  void FadeOtherButtons(int taken) const;
  void StartRefreshBtn();
  void ResetChoiceVariables() const;

  engine::Inject<IGameLogger> _logger;
  std::shared_ptr<engine::Template> _buttonTemplate;
  engine::Routine _countdown;
  bool _isLocked = false;
  bool _isTaken = false;
};

}  // namespace game
