#pragma once

#include "game/minigames/MiniGame.h"
#include "game/minigames/PickTools.h"

namespace game {

/// The base of the games that the player plays by tapping items: a `PickupItem` on the root, perhaps a
/// `SwipeMoveLocation` beside it, and one `OnPick` for each item picked while the game runs.
class PickMiniGame : public MiniGame, public IDragAndDropAction {
 public:
  /// Called by the `PickupItem` at a release; nothing once the game has ended.
  void Action() final;

 protected:
  /// Takes the input components, registers the root and calls `Begin`; a `Begin` that throws loses the game.
  void OnStart() override;
  virtual void Begin() {}
  virtual void OnPick(engine::Node& picked, PickableObject& pickable) = 0;

  /// The item's own clip (`AudioEffectDragdeObject`), as the older games play it: whatever the sound setting.
  void PlayOwnClip(const engine::Node& picked) const;
  /// Neither swipes nor taps count any longer.
  void StopInput() const;

  engine::Ref<PickupItem> item;
  engine::Ref<SwipeMoveLocation> moveLocation;
  engine::Ref<engine::AudioSource> audioSource;
};

}  // namespace game
