/*
 * Passes the engine's pause and quit callbacks to the save service; coming back from a pause does
 * nothing.
 */
#include "game/progress/SaveLoadServiceHost.h"

#include "game/progress/SaveLoadService.h"

namespace game {

void SaveLoadServiceHost::OnPause(bool paused) {
  if (paused) _saveLoadService->OnApplicationPause();
}

void SaveLoadServiceHost::OnQuit() { _saveLoadService->OnApplicationQuitHandler(); }

}  // namespace game
