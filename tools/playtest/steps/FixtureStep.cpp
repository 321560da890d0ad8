/*
 * Quits any running game and opens a named template as a scene on the platform alone, with only
 * the localisation service set up for it.
 */
#include "Player.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/scene/Template.h"
#include "game/core/l10n/L10nService.h"

namespace playtest {
namespace {

constexpr double kPatience = 20;

void OpenFixture(Player& player, const Step& step) {
  player.Quit();
  engine::World& world = player.PlatformWithoutGame();
  game::L10nInstaller::InstallBindings(world.Services());
  // Resolving relies on the bindings installed just above, and awaiting Init finishes it before
  // any fixture is loaded.
  world.Await(world.Services().Resolve<game::IL10nService>().Init(game::AppType::CLIENT));

  player.LoadFixtures();
  const auto scene = engine::Library().Load<engine::Template>(step.Text(0));
  player.WaitUntil([&] { return scene.IsDone(); }, kPatience);
  if (!scene.Succeeded()) throw std::runtime_error("there is no such fixture: " + scene.Error());
  engine::Get<engine::Scenes>().Open(step.Text(0), *scene.Result());
  player.Frame();
}

const StepTable kSteps{{"fixture", OpenFixture}};

}  // namespace
}  // namespace playtest
