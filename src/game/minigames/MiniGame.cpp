#include "game/minigames/MiniGame.h"

#include "game/story/controller/MyInk.h"

namespace game {
namespace {
constexpr engine::Vec3 kGamePosition{0, 0, 1};
constexpr engine::Vec3 kGameScale{1, 1, 1.6f};
constexpr auto kPauseBeforeEnd = 1s;
}  // namespace

void MiniGame::Register(const engine::Ref<engine::Node>& root) {
  _myInk = MyInk::Find();
  _myInk->templateMiniGames = root;
  root->SetParent(_myInk->parentMiniGames);
  root->SetLocalPosition(kGamePosition);
  root->SetScale(kGameScale);
}

engine::Routine MiniGame::EndGames(MiniGamesResult result) {
  co_await engine::Wait(kPauseBeforeEnd);
  _myInk->Vars().Set(InkVar::kMiniGameResult, static_cast<int>(result));
  _myInk->Vars().Call(InkFunction::kMiniGame, {0, 0, 0});
  _myInk->DestroyMiniGames();
}

}  // namespace game
