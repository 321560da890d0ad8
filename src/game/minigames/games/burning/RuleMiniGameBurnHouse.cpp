/*
 * Turns taps on the openings into a recorded order and ends the game on the fourth. Begin copies
 * both winning orders into `_order`, OnPick feeds it and swaps the visuals, and EndGames compares
 * the result after a pause.
 */
#include "game/minigames/games/burning/RuleMiniGameBurnHouse.h"

#include "engine/Engine.h"

namespace game {

REGISTER_COMPONENT(RuleMiniGameBurnHouse);

void RuleMiniGameBurnHouse::Describe(engine::Schema<RuleMiniGameBurnHouse>& schema) {
  using Self = RuleMiniGameBurnHouse;
  schema.Field("needPickOrderOne", &Self::needPickOrderOne).Required();
  schema.Field("needPickOrderTwo", &Self::needPickOrderTwo).Required();
  schema.Field("closedObject", &Self::closedObject).Required();
  schema.Field("opendObject", &Self::opendObject).Required();
}

void RuleMiniGameBurnHouse::Begin() {
  _order.first = needPickOrderOne;
  _order.second = needPickOrderTwo;
}

void RuleMiniGameBurnHouse::OnPick(engine::Node& picked, PickableObject& pickable) {
  const int index = pickable.indexItem;
  // A refused tap leaves everything as it was, so taps during the closing pause cannot alter the
  // order that EndGames judges.
  if (!_order.Close(index)) return;
  closedObject.at(index)->SetActive(true);
  opendObject.at(index)->SetActive(false);
  PlayOwnClip(picked);
  picked.SetActive(false);
  item->currentPickObject = {};
  if (!_order.IsComplete()) return;
  if (moveLocation) moveLocation->SetEnabled(false);
  engine::LogInfo("Конец");
  EndGames();
}

// The order is judged after the wait, as the player sees the last opening close.
engine::Routine RuleMiniGameBurnHouse::EndGames() {
  co_await engine::Wait(kPauseBeforeEnd);
  const bool isSaved = _order.IsSaved();
  engine::LogInfo("{}", isSaved ? "Win" : "Lose");
  EndOnce(isSaved ? MiniGamesResult::WIN : MiniGamesResult::LOSE, engine::Seconds(0));
}

}  // namespace game
