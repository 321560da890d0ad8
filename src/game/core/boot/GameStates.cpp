/*
 * Brings up the services that the loading scene relies on, in a fixed order, and then opens that
 * scene. The alert of the version gate needs both the texts and the config, so localisation and
 * the global config are awaited before it. The state machine moves on from the callback given to
 * the scene loader.
 */
#include "game/core/boot/GameStates.h"

#include "engine/base/Log.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/Phone.h"
#include "game/core/IL10nService.h"
#include "game/core/SceneLoader.h"
#include "game/core/SceneNames.h"
#include "game/core/Settings.h"
#include "game/core/boot/CheckerAppVersion.h"
#include "game/core/loading/ConfigService.h"
#include "game/core/utils/AppUtils.h"
#include "game/economy/ads/IAdService.h"
#include "game/progress/AdminService.h"
#include "game/progress/ProgressService.h"
#include "game/server/auth/BackendSdkService.h"
#include "game/server/auth/GoogleSignInService.h"
#include "game/ui/dialogs/WaitingDialog.h"
#include "game/wardrobe/screens/GarderobMainMenu.h"

namespace game {

// Installed as the first step of Initialize, so that failures nobody awaits in the later steps are
// logged too.
void LogUnobservedFailure(const std::exception_ptr& failure, const std::string& where) {
  engine::LogError("Unhandled task failure: {} ({})", engine::MessageOf(failure), where);
}

engine::Task<> LoadingStartScreenState::Initialize() {
  engine::SetUnobservedFailureHook(LogUnobservedFailure);
  engine::PhoneService<engine::IShell>().KeepScreenAwake();
  _adminService->Init();
  AddMainMenuWardrobeCommand();
  co_await _l10nService->Init(AppType::CLIENT);
  // A language in the settings overrides the one that Init chose.
  if (_settings->language) co_await _l10nService->SetLanguage(*_settings->language);

  co_await _configService->InitGlobal();
  // A development build skips the gate and its alert altogether. When the version is expired, the
  // start ends here: no later service is initialised and no scene is loaded, which leaves only the
  // alert.
  if (!_settings->development && _versionGate->IsExpired()) co_return;

  // The desktop has stand-ins for Android's services.
  if (AppUtils::GetPlatform() != AppPlatformType::IOS) {
    _backendSdk->Init();
    _googleSignIn->Configure();
  }
  _adService->Init();
  co_await _progressService->Init();
  _sceneLoader->LoadScene(scenes::kLoading, [this] { _stateMachine->Enter<StartScreenState>(); });
}

void HomeScreenState::Enter() { _waitingDialog->Hide(); }

}  // namespace game
