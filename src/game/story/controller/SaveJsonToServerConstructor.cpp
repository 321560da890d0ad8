/*
 * Waits one frame, then saves through the injected service, and finishes only when that save does.
 */
#include "game/story/controller/SaveJsonToServerConstructor.h"

#include "game/progress/SaveLoadService.h"

namespace game {

engine::Task<> SaveJsonToServerConstructor::SendJsonToServer() {
  co_await engine::NextFrame();
  co_await _saveLoadService->Save();
}

}  // namespace game
