/*
 * Turns a release reported by `PickupItem` into one `OnPick` call. `OnStart` gathers the input
 * components before `Begin`, so a game's first steps can already use them.
 */
#include "game/minigames/PickGame.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "game/minigames/DragAndDrop.h"

namespace game {

void PickMiniGame::OnStart() {
  item = GetNode().Get<PickupItem>();
  moveLocation = GetNode().Get<SwipeMoveLocation>();
  if (!audioSource) audioSource = GetNode().Get<engine::AudioSource>();
  RegisterAndStart(&GetNode(), [this] { Begin(); });
}

void PickMiniGame::Action() {
  if (!TakesInput() || !item || !item->currentPickObject) return;
  // A copy of its own, so the picked node stays at hand even if `OnPick` leads to the field being
  // cleared.
  const engine::Ref<engine::Node> picked = item->currentPickObject;
  OnPick(*picked, PickableOf(*picked));
}

void PickMiniGame::PlayOwnClip(const engine::Node& picked) const { Play(audioSource, DropSoundOf(picked)); }

void PickMiniGame::StopInput() const {
  if (moveLocation) moveLocation->SetEnabled(false);
  if (item) item->SetEnabled(false);
}

}  // namespace game
