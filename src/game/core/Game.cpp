/*
 * Brings the game up in two steps: decoding begins ahead, then the first scene opens and the
 * services are bound and started.
 */
#include "game/core/Game.h"

#include "engine/Engine.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/scene/World.h"
#include "game/core/SceneNames.h"
#include "game/core/boot/ProjectBootstrapInstaller.h"
#include "game/core/l10n/L10nService.h"
#include "game/ui/dialogs/WaitingDialog.h"

namespace game {

void PrepareStart() {
  // The boot scene's backdrop takes longest.
  engine::Library().DecodeBuiltInAhead(scenes::kBoot);
  L10nService::DecodeAhead();
  WaitingDialogInstaller::DecodeAhead();
}

void Start(engine::World& world, const Settings& settings) {
  // An empty setting means the boot scene.
  const std::string first = settings.firstScene.empty() ? scenes::kBoot : settings.firstScene;
  const auto scene = engine::Library().BuiltIn<engine::Template>(first);
  // Without even the boot scene the content as a whole is taken to be missing; another name is
  // reported as such.
  if (!scene && first == scenes::kBoot) {
    throw std::runtime_error("the built-in content is missing; build the target \"content\"");
  }
  if (!scene) throw std::runtime_error("there is no built-in scene \"" + first + "\"");
  engine::Get<engine::Scenes>().Open(first, *scene);

  engine::Container& services = world.Services();
  // The services share this copy, so later changes to the caller's settings do not reach them.
  services.BindInstance(std::make_shared<Settings>(settings));
  const auto project = engine::Node::Create("Project");
  project->KeepAcrossScenes();
  project->Add<ProjectBootstrapInstaller>()->InstallBindings(services);
  // Comes last, once the installer has made its bindings.
  services.Start();
}

}  // namespace game
