/*
 * Swaps the story's scene for a mini-game and back. `StartMiniGames` switches the story's controls
 * and figures off, and `PlaceGame` loads the game and hides the location. `ExitMiniGames` then
 * picks one of two endings by whether the story stays at its location; both wait for darkness
 * before `RemoveGame` and `RestoreScene` undo the swap.
 */
#include "game/minigames/MiniGamesConstructor.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/core/assets/IAssetProvider.h"
#include "game/minigames/MiniGame.h"
#include "game/story/assets/StoryAssets.h"
#include "game/story/controller/LevelTable.h"
#include "game/story/controller/MyInk.h"
#include "game/story/tap/NextInkAfterTap.h"
#include "game/story/tap/TurnOnOffTapMouseConstructor.h"
#include "game/ui/widgets/Scalers.h"

namespace game {
namespace {
/// A change of location begins to darken the screen within this time.
constexpr auto kLocationChangeLead = 0.6s;
}  // namespace

engine::Routine MiniGamesConstructor::StartMiniGames() {
  _myInk.StopIdleHint();
  _myInk.otkritiMenu = true;
  _myInk.BtnGarderobActive->SetInteractable(false);
  _myInk.canvas->sortingOrder = CanvasOrder::kStory;
  ShowFigureLayers(false);
  _myInk.EnableMouseTap->TurnOffTap();
  try {
    co_await PlaceGame();
  } catch (const std::exception& error) {
    engine::LogError("The mini-game cannot be started: {}", error.what());
    // Stands in for the report that the game would have made, so the script moves on; the exit
    // below then brings back the controls and figures switched off above.
    Vars().Call(InkFunction::kMiniGame, {0, 0, 0});
    ExitMiniGames();
  }
}

engine::Task<> MiniGamesConstructor::PlaceGame() {
  const std::vector<std::string>& games = _myInk.Level().MiniGames;
  const int number = Vars().Int(InkVar::kMiniGameNumber);
  // With three games, 0 to 2 pass, while -1 and 3 throw; `StartMiniGames` catches this and lets
  // the story go on. `std::ssize` keeps the comparison signed.
  if (number < 0 || number >= std::ssize(games))
    throw std::out_of_range(fmt::format("the story has no game {}", number));
  const auto game = co_await _assetProvider->Load<engine::Template>(games[number]);
  if (!game) throw std::runtime_error(kLoadFailed);
  const engine::Ref<engine::Node> placed = engine::Instantiate(game, _myInk.parentMiniGames);
  // Before the game's first step, which measures the view.
  const engine::Ref<MiniGame> hosted = placed->GetInTree<MiniGame>(engine::Search::All);
  // A template without any `MiniGame` in its tree is widened too.
  if (!hosted || !hosted->LaysItselfOut()) WidenView(*placed);
  // Comes last, so a game that fails to load or to be placed leaves the location showing.
  _myInk.location->SetActive(false);
}

void MiniGamesConstructor::WidenView(engine::Node& game) {
  for (const auto& camera : game.GetAllInTree<engine::Camera>(engine::Search::All)) {
    camera->orthographicSize = WorldCameraSize(camera->orthographicSize, engine::ScreenWidth(), engine::ScreenHeight());
  }
  _storyView.Widen(_myInk.cam, game);
}

void MiniGamesConstructor::ExitMiniGames() {
  // No next location counts as staying. At location 4, a next location of 4 or none removes the
  // game in place, while 7 takes the path with a location change.
  const int nextLocation = Vars().PeekNextLocation().value_or(_myInk.numLocation);
  engine::LogInfo("After the mini-game: location {}, now {}", nextLocation, _myInk.numLocation);
  if (nextLocation == _myInk.numLocation) {
    StartDestroyMiniGames();
  } else {
    NewLocationAfterMiniGames();
  }
}

// The order matters: the game goes and the scene returns behind the darkened screen, and only then
// does the story continue, with its layers active again.
engine::Routine MiniGamesConstructor::StartDestroyMiniGames() {
  _myInk.DarkenScreen();
  co_await _myInk.WaitUntilDark();
  RemoveGame();
  co_await _myInk.WaitUntilDark();
  RestoreScene();
  _myInk.viborPoyavleniyaPersongei();
  _myInk.NextInkAfterTap->AfterShops();
}

engine::Routine MiniGamesConstructor::NewLocationAfterMiniGames() {
  // Here the story continues first, because its change of location is what darkens the screen; the
  // wait below gives that darkening time to begin before it is awaited.
  _myInk.NextInkAfterTap->AfterShops();
  co_await engine::Wait(kLocationChangeLead);
  co_await _myInk.WaitUntilDark();
  RemoveGame();
  RestoreScene();
}

void MiniGamesConstructor::RemoveGame() {
  // This is the root that `MiniGame::Register` handed over, not the node that `PlaceGame` got
  // back.
  engine::Destroy(_myInk.templateMiniGames);
  _storyView.Restore();
  _myInk.location->SetActive(true);
}

void MiniGamesConstructor::RestoreScene() {
  _myInk.otkritiMenu = false;
  _myInk.GOOpenSettings->SetActive(false);
  _myInk.ButtonActivirovatBTNNastroiki->SetActive(true);
  ShowFigureLayers(true);
}

void MiniGamesConstructor::ShowFigureLayers(bool shown) {
  for (const auto& layer : {_myInk.parentEmocii, _myInk.parentEmociiNPC, _myInk.ParentTemplateNPC}) {
    // A layer that is not set is skipped.
    if (layer) layer->SetActive(shown);
  }
}

}  // namespace game
