#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "game/minigames/DragAndDrop.h"
#include "game/minigames/games/flask/FlaskMix.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

/// The colour of a potion of the flask game.
class CurrentPotionColor : public engine::Component {
 public:
  static void Describe(engine::Schema<CurrentPotionColor>& schema);
  FlaskColor currentColor = FlaskColor::Red;
};

/// Potions poured into a flask in a set order: one stands in the centre, others are swapped in by dragging, taps on the
/// centre potion tip it and then pour, and a tap on the flask finishes.
class RuleMiniGameVNPotion : public RuleMiniGame, public IDragAndDropAction {
 public:
  static void Describe(engine::Schema<RuleMiniGameVNPotion>& schema);

  static constexpr engine::Seconds kTapPause{0.5};
  static constexpr engine::Vec2 kTippedOffset{0.6f, 0};
  static constexpr engine::Vec2 kTippedSize{2, 3};
  static constexpr engine::Vec2 kRestingSize{1, 3};

  void Action() override;
  void EnableAudioEffect() override;
  void EndGame() override;

 protected:
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  void Pickup();
  void ChangePotionState();
  void ChangeFlaskAnimationByPotionIndex(FlaskColor currentColor);
  void DisableLastColorFlask(FlaskColor kept);
  engine::Routine ClickDelay();
  void SetCentreBox(engine::Vec2 offset, engine::Vec2 size) const;
  engine::Animator& PotionAnimator(FlaskColor colour) const;
  bool IsFullyShown(FlaskColor colour) const;

  bool IsEnd = false;
  std::vector<engine::Ref<engine::Node>> WaterOption;
  std::vector<engine::Ref<engine::Node>> PotionsObject;
  std::vector<engine::Ref<engine::Animator>> PotionsOnTable;
  engine::Ref<engine::AudioSource> AudioSource;
  engine::Ref<engine::Node> CurrentCenterPotion;
  FlaskColor CurrentColorNumber = FlaskColor::Red;
  int ClickCount = 0;
  std::vector<int> PotionInAFlask;
  std::vector<int> RightRecipe;
  engine::Ref<engine::Node> Flask;
  bool IsClick = true;
  Clip WaterDrop;
  Clip PotionDown;
  int _lastIndex = 0;
  engine::Ref<DragAndDropSystem> _dragAndDropSystem;
  std::vector<engine::Controller> _colorsAnimator;
  std::vector<engine::Controller> _potionAnimator;
  std::vector<engine::Ref<engine::Animator>> _flaskAnimator;
  MiniGamesResult _result = MiniGamesResult::LOSE;
};

}  // namespace game
