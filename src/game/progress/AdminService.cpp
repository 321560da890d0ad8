/*
 * Registers a debug console command that leads to the progress service; the callback captures
 * `this`, so the service must outlive the command.
 */
#include "game/progress/AdminService.h"

#include "engine/base/System.h"
#include "engine/platform/DebugConsole.h"
#include "game/progress/ProgressService.h"

namespace game {

void AdminService::Init() {
  engine::Get<engine::DebugConsole>().AddCommand("rstmigr", "[rstmigr] set migration flag to 0",
                                                 [this] { ResetMigrationFlag(); });
}

void AdminService::ResetMigrationFlag() { _progressService->ResetMigrationFlag(); }

}  // namespace game
