/*
 * Installs one hidden overlay for the whole game and switches it on and off. The installer creates
 * the node, keeps it across scenes and binds the WaitingDialog that holds it.
 */
#include "game/ui/dialogs/WaitingDialog.h"

#include "engine/Engine.h"
#include "engine/assets/AssetLibrary.h"

namespace game {
namespace {

constexpr const char* kOverlayTemplate = "UI/Dialogs/WaitingDialog/pfWaitingDialog";

}  // namespace

void WaitingDialog::Show() { _waitingDialog->SetActive(true); }

void WaitingDialog::Hide() {
  // A call after the overlay is gone does nothing.
  if (_waitingDialog) _waitingDialog->SetActive(false);
}

void WaitingDialogInstaller::DecodeAhead() { engine::Library().DecodeBuiltInAhead(kOverlayTemplate); }

void WaitingDialogInstaller::InstallBindings(engine::Container& container) {
  const auto original = engine::Library().BuiltIn<engine::Template>(kOverlayTemplate);
  if (!original) {
    engine::LogError("The loading-screen template \"{}\" was not found among the built-in resources", kOverlayTemplate);
    return;
  }

  const engine::Ref<engine::Node> overlay = engine::Instantiate(original);
  overlay->KeepAcrossScenes();
  // The overlay stays hidden until the first Show.
  overlay->SetActive(false);
  container.BindInstance(std::make_shared<WaitingDialog>(overlay));
}

}  // namespace game
