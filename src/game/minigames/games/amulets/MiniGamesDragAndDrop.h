#pragma once

#include <memory>
#include <vector>

#include "game/minigames/MiniGame.h"
#include "game/minigames/games/amulets/AmuletBag.h"

namespace engine {
class AudioSource;
class Sprite;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace game {

/// The amulet bag: amulets dragged from the table onto their targets go into the bag, and the story learns how many
/// were right and in the right target. It reads the finger itself.
class MiniGamesDragAndDrop : public MiniGame {
 public:
  static void Describe(engine::Schema<MiniGamesDragAndDrop>& schema);

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  void Press(engine::Vec2 pointer);
  void Hold(engine::Vec2 pointer);
  void Release();
  /// Puts the amulet that the finger let go over target `target` into the next slot of the bag.
  void BagAmulet(int target);
  void SendHome();
  /// The number of amulets that the story lets into the bag.
  int Allowed() const;

  engine::Ref<engine::Node> parentThisMiniGame;
  std::vector<engine::Ref<engine::SpriteRenderer>> dragObject;  ///< The amulets.
  std::vector<engine::Ref<engine::Node>> LightDragObject;       ///< A glow per amulet, while it is held.
  std::vector<bool> forSuccessDragObject;                       ///< The amulet is a right one.
  std::vector<int> vKakuu;                                      ///< The target each amulet belongs in.
  std::vector<engine::Ref<engine::Node>> Pobeda;                ///< The targets; an entry may be empty.
  engine::Ref<engine::Text> tmp;                                ///< Shows the right placements.
  float speed = 20;
  float ZnacheniyaPobeda = 0.6f;  ///< Half the side of the square about a target that takes a drop.
  float circleGetAmulet = 0.45f;  ///< Half the side of the square about an amulet's home that a press catches.
  std::vector<engine::Ref<engine::SpriteRenderer>> objectInBag;  ///< The bag's slots, filled in order.
  std::vector<std::shared_ptr<engine::Sprite>> spriteForObjectInBag;
  engine::Ref<engine::AudioSource> audioSource;
  Clip audioUpAmulet;
  Clip audioDownAmulet;

  std::vector<engine::Vec2> vectorDragObject;  ///< Each amulet's home, or where it went into the bag.
  engine::Vec2 forPobeda{0};                   ///< Where the amulet was let go.
  AmuletBag _bag;
  int num = 0;          ///< The amulet caught last.
  bool isBool = false;  ///< An amulet is being dragged.
  bool isEndGame = false;
};

}  // namespace game
