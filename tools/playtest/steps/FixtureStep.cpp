#include "Player.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/scene/Template.h"
#include "game/core/l10n/L10nService.h"

namespace playtest {
namespace {

void OpenFixture(Player& player, const Step& step) {
  player.Quit();
  engine::World& world = player.PlatformWithoutGame();
  game::L10nInstaller::InstallBindings(world.Services());
  world.Await(world.Services().Resolve<game::IL10nService>().Init(game::AppType::CLIENT));

  const auto scene = engine::Library().BuiltIn<engine::Template>(step.Text(0));
  if (!scene) throw std::runtime_error("there is no such built-in scene");
  engine::Get<engine::Scenes>().Open(step.Text(0), *scene);
  player.Frame();
}

const StepTable kSteps{{"fixture", OpenFixture}};

}  // namespace
}  // namespace playtest
