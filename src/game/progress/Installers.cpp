/*
 * Binds the progress, migration, save and admin services into the container, each group through
 * its own installer. Only the save installer also builds something at once: a node that carries
 * its host.
 */
#include "game/progress/Installers.h"

#include "engine/scene/Schema.h"
#include "game/progress/AdminService.h"
#include "game/progress/ProgressService.h"
#include "game/progress/SaveLoadService.h"
#include "game/progress/SaveLoadServiceHost.h"
#include "game/progress/migration/MigrationService.h"

namespace game {

void ProgressInstaller::InstallBindings(engine::Container& container) {
  container.Bind<ProgressService>();
  container.Bind<MigrationService>();
}

void SaveLoadInstaller::InstallBindings(engine::Container& container) {
  container.Bind<SaveLoadService>();
  const engine::Ref<engine::Node> host = engine::Node::Create("SaveLoadServiceHost");
  host->Add<SaveLoadServiceHost>();
  // Lets the host outlive the scene it was created in.
  host->KeepAcrossScenes();
}

void AdminInstaller::InstallBindings(engine::Container& container) { container.Bind<AdminService>(); }

}  // namespace game
