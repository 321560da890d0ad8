/*
 * Feeds released taps on the shelf to the search rule and ends the game on a win, a third miss or
 * the time limit. OnEnable registers the game and starts the timer; OnFrame then passes the tag of
 * the node under the pointer to ShelfSearch and keeps the result for EndGame. A second component
 * sets a sprite to the picture chosen for the language.
 */
#include "game/minigames/games/books/Story16MiniGame2.h"

#include "engine/Engine.h"
#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/IL10nService.h"
#include "game/story/controller/MyInk.h"

namespace game {

REGISTER_COMPONENT(Story16MiniGame2);
REGISTER_COMPONENT(Story16MiniGame2ReplaceSprites);

void Story16MiniGame2::Describe(engine::Schema<Story16MiniGame2>& schema) {
  schema.Field("hideBook", &Story16MiniGame2::_hideBook).Required();
  schema.Handler("EndGame", &Story16MiniGame2::EndGame);
}

void Story16MiniGame2::OnEnable() {
  // Being enabled again must neither register the game twice nor start a second timer.
  if (std::exchange(_isRegistered, true)) return;
  Register(GetNode());
  TimeLimit();
}

engine::Routine Story16MiniGame2::TimeLimit() {
  // Real time: a game whose clock is stopped still runs out.
  co_await engine::WaitRealTime(WAIT_TO_TIMER_END);
  EndOnce(MiniGamesResult::LOSE, WAIT_TO_CLOSE_GAME);
}

// Also reachable as a scene handler: until a tap decides otherwise, _result is LOSE.
void Story16MiniGame2::EndGame() { EndOnce(_result, WAIT_TO_CLOSE_GAME); }

void Story16MiniGame2::OnFrame() {
  if (!TakesInput() || !engine::Get<engine::Input>().WasReleased()) return;
  const engine::Ref<engine::Collider> hit = ColliderUnderPointer(_myInk->cam);
  if (!hit) return;
  engine::Node& book = hit->GetNode();
  const ShelfSearch::Outcome outcome = _search.Tap(book.Tag());
  // Runs before the outcome is checked, so the book that ends the game hides too.
  if (ShelfSearch::IsBook(book.Tag())) {
    if (const auto animator = book.Get<engine::Animator>()) animator->SetController(_hideBook);
  }
  if (outcome == ShelfSearch::Outcome::Going) return;
  _result = outcome == ShelfSearch::Outcome::Won ? MiniGamesResult::WIN : MiniGamesResult::LOSE;
  EndGame();
}

void Story16MiniGame2ReplaceSprites::Describe(engine::Schema<Story16MiniGame2ReplaceSprites>& schema) {
  schema.Field("spriteRenderer", &Story16MiniGame2ReplaceSprites::_spriteRenderer).Required();
  schema.Field("sprites", &Story16MiniGame2ReplaceSprites::_sprites).Required();
}

void Story16MiniGame2ReplaceSprites::OnEnable() { _spriteRenderer->sprite = _l10nService->Pick(_sprites); }

}  // namespace game
