#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "game/minigames/DragAndDrop.h"
#include "game/minigames/games/cauldron/Brewing.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class MixingValueIncrease;

/// Ingredients go into a cauldron, the last one brings out a stirring stick, and five seconds of stirring decide
/// which of two recipes, if any, was brewed.
class RuleMiniGamePotionMaking : public RuleMiniGame, public IDragAndDropAction {
 public:
  static void Describe(engine::Schema<RuleMiniGamePotionMaking>& schema);

  /// The stick stays low in the cauldron.
  static constexpr float kStickTop = -2;

  void Action() override;
  void EnableAudioEffect() override;
  /// Once stirring is complete.
  void EndGame() override;
  bool FirstPotion();
  bool SecondPotion();
  void OtherPotion() { endValue = 3; }
  void ChangeWaterColor(int index);

  bool isEnd = false;
  std::vector<engine::Ref<engine::SpriteRenderer>> waterOption;
  engine::Ref<DragAndDropSystem> dragAndDropSystem;

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  engine::Node& Item(int index) const;
  static bool IsShowing(const engine::SpriteRenderer& layer);
  void Lend(const engine::SpriteRenderer& layer, const engine::Ref<engine::Animator>& holder) const;

  Brewing _brewing;
  std::vector<int> currentItems;
  std::vector<int> recipeOne;
  std::vector<int> recipeTwo;
  engine::Ref<engine::Animator> enableWater;
  engine::Ref<engine::Animator> disableWater;
  engine::Ref<engine::AudioSource> audioSource;
  int endValue = 0;
  engine::Ref<engine::Node> parentThisMiniGame;
};

/// Stirring with the stick raises the brew's value while the stick moves, and fades the finished brew in.
class MixingValueIncrease : public engine::Component {
 public:
  static void Describe(engine::Schema<MixingValueIncrease>& schema);

  void ChangeEndWaterColor() const;

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  float startValue = 0;
  float endValue = 255;
  float duration = 5;
  Stirring _stirring;
  engine::Ref<DragAndDropSystem> dragAndDropSystem;
  engine::Ref<RuleMiniGamePotionMaking> ruleMiniGame;
  engine::Vec2 lastPosition{0};
  engine::Ref<engine::AudioSource> audioSource;
};

/// Keeps the stick within a circle of the cauldron, and above its floor.
class LimitMovementInCircle : public engine::Component {
 public:
  static void Describe(engine::Schema<LimitMovementInCircle>& schema);

  static constexpr float kFloor = -6;

 protected:
  void OnLateFrame() override;

 private:
  engine::Ref<engine::Node> center;
  float radius = 1;
};

}  // namespace game
