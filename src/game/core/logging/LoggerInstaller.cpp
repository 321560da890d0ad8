/*
 * Chooses the logger once, from the settings, which must therefore be resolvable before this runs.
 */
#include "game/core/logging/LoggerInstaller.h"

#include "game/core/Settings.h"
#include "game/core/logging/GrafanaLogService.h"

namespace game {

void LoggerInstaller::InstallBindings(engine::Container& container) {
  const GrafanaLogSettings& settings = container.Resolve<Settings>().log;
  if (settings.Enabled) {
    // The instance is made here because its constructor needs the log settings.
    container.BindInstance<GrafanaLogService, IGameLogger>(std::make_shared<GrafanaLogService>(settings));
  } else {
    container.Bind<DefaultLogger, IGameLogger>();
  }
}

}  // namespace game
