#include "game/core/SceneLoader.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/base/Log.h"
#include "game/core/Device.h"
#include "game/core/IL10nService.h"
#include "game/core/SceneNames.h"
#include "game/ui/dialogs/DialogService.h"

namespace game {

namespace {

/// Told as a damaged download is, since that is what the player can do something about: try again, or leave.
void OfferAnotherTry(std::string name, std::function<void()> onLoaded) {
  const engine::Inject<DialogService> dialogs;
  const engine::Inject<IL10nService> l10n;
  if (!dialogs || !l10n) return;
  dialogs->ShowConfirmAlert(
      l10n->Message("DamagedDownloadTitle"), l10n->Message("DamagedDownload"), l10n->Message("NewRepeat"),
      [name, onLoaded] { engine::Inject<ISceneLoader>()->LoadScene(name, onLoaded); }, QuitApplication);
}

engine::Routine Load(engine::Ref<engine::Node> /*host*/, std::string name, std::function<void()> onLoaded) {
  if (!scenes::IsActive(name)) {
    const engine::LoadHandle load = engine::Library().LoadScene(name);
    if (!co_await load) {
      engine::LogError("The scene \"{}\" cannot be loaded: {}", name, load.Error());
      OfferAnotherTry(name, onLoaded);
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
