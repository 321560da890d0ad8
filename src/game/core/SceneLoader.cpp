#include "game/core/SceneLoader.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/base/Log.h"
#include "game/core/SceneNames.h"

namespace game {

namespace {

engine::Routine Load(engine::Ref<engine::Node> /*host*/, std::string name, std::function<void()> onLoaded) {
  if (!scenes::IsActive(name)) {
    const engine::LoadHandle load = engine::Library().LoadScene(name);
    if (!co_await load) {
      engine::LogError("The scene \"{}\" cannot be loaded: {}", name, load.Error());
      co_return;
    }
  }
  if (onLoaded) onLoaded();
}

}  // namespace

void SceneLoader::LoadScene(std::string name, std::function<void()> onLoaded) {
  _runner->StartStepRoutine([&](const engine::Ref<engine::Node>& host) { return Load(host, name, onLoaded); });
}

}  // namespace game
