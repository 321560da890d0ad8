/*
 * Collects picked finds until four are in or the time runs out. OnPick records a find in
 * TunnelFinds and hides its node; the fourth stops the swiping and ends the game. A time-out takes
 * the same EndGame and reports the sum so far, and BeforeResult hands the slots to the story.
 */
#include "game/minigames/games/tunnel/RuleMiniGameSFTunnel.h"

#include "engine/Engine.h"
#include "game/story/controller/MyInk.h"

namespace game {

REGISTER_COMPONENT(RuleMiniGameSFTunnel);

void RuleMiniGameSFTunnel::Describe(engine::Schema<RuleMiniGameSFTunnel>& schema) {
  using Self = RuleMiniGameSFTunnel;
  schema.Field("pickableObjects", &Self::pickableObjects).Required();
  schema.Field("currentPickBombObject", &Self::currentPickBombObject).Required();
  schema.Field("currentPickBombObjectName", &Self::currentPickBombObjectName).Required();
}

void RuleMiniGameSFTunnel::Begin() {
  // BeforeResult walks both lists with one index, so each slot needs its name.
  if (currentPickBombObjectName.size() != currentPickBombObject.size()) {
    throw std::invalid_argument("the tunnel needs a variable for each slot");
  }
  _finds.slots = currentPickBombObject;
  CountSeconds(kSeconds);
}

void RuleMiniGameSFTunnel::OnPick(engine::Node& picked, PickableObject& pickable) {
  // A picked node that is no BobmObject counts for slot 0.
  const BobmObject* slot = picked.As<BobmObject>();
  if (!_finds.Pick(pickable.indexItem, slot ? slot->index : 0)) return;
  PlayOwnClip(picked);
  picked.SetActive(false);
  item->currentPickObject = {};
  if (!_finds.IsComplete()) return;
  if (moveLocation) moveLocation->SetEnabled(false);
  EndGame();
  for (const auto& each : pickableObjects) each->isPickable = false;
}

void RuleMiniGameSFTunnel::EndGame() {
  engine::LogInfo("Конец");
  EndOnce(_finds.sum);
}

void RuleMiniGameSFTunnel::BeforeResult() {
  for (size_t slot = 0; slot < _finds.slots.size(); ++slot) {
    _myInk->Vars().Set(currentPickBombObjectName[slot], _finds.slots[slot]);
  }
}

}  // namespace game
