#pragma once

#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "game/minigames/MiniGame.h"
#include "game/minigames/games/books/ShelfSearch.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

class IL10nService;

/// Story 16's shelf: one book is the right one. A wrong book ("Player") hides itself and counts as a miss; the right
/// one ("Finish") wins. Three misses, or a minute of real time, lose.
class Story16MiniGame2 : public MiniGame {
 public:
  static constexpr engine::Seconds WAIT_TO_CLOSE_GAME{1};
  static constexpr engine::Seconds WAIT_TO_TIMER_END{60};

  static void Describe(engine::Schema<Story16MiniGame2>& schema);

  void EndGame();

 protected:
  void OnEnable() override;
  void OnFrame() override;

 private:
  engine::Routine TimeLimit();

  ShelfSearch _search;
  MiniGamesResult _result = MiniGamesResult::LOSE;
  engine::Controller _hideBook;
  bool _isRegistered = false;
};

/// Shows, on a sprite of the game, the picture made for the current language.
class Story16MiniGame2ReplaceSprites : public engine::Component {
 public:
  static void Describe(engine::Schema<Story16MiniGame2ReplaceSprites>& schema);

 protected:
  void OnEnable() override;

 private:
  engine::Ref<engine::SpriteRenderer> _spriteRenderer;
  std::vector<std::shared_ptr<engine::Sprite>> _sprites;
  engine::Inject<IL10nService> _l10nService;
};

}  // namespace game
