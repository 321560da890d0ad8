#include "game/core/boot/BootstrapInstaller.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/async/Wait.h"
#include "engine/di/SignalBus.h"
#include "engine/platform/Preferences.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/SceneLoader.h"
#include "game/core/assets/AssetProvider.h"
#include "game/core/assets/ResourceLoader.h"
#include "game/core/boot/CheckerAppVersion.h"
#include "game/core/boot/GameStates.h"
#include "game/core/l10n/L10nService.h"
#include "game/core/loading/ConfigService.h"
#include "game/core/logging/LoggerInstaller.h"
#include "game/economy/ads/AdNetworkService.h"
#include "game/jigsaw/entry/JigsawEntry.h"
#include "game/progress/Installers.h"
#include "game/progress/SaveLoadService.h"
#include "game/server/GameApiClient.h"
#include "game/server/ServerTrouble.h"
#include "game/server/auth/AuthInstaller.h"
#include "game/ui/dialogs/DialogService.h"
#include "game/ui/dialogs/WaitingDialog.h"
#include "game/wardrobe/data/WardrobeService.h"

namespace game {

namespace {

struct SettingsUnsavedNotice {
  bool wasTold = false;
};

/// Once a run: the player goes on playing, and the server keeps the progress.
engine::Task<> TellThatSettingsCannotBeSaved() {
  if (std::exchange(engine::Get<SettingsUnsavedNotice>().wasTold, true)) co_return;
  co_await engine::NextFrame();
  const engine::Inject<IL10nService> l10n;
  engine::Inject<DialogService>()->ShowAlert(l10n->Message("SettingsUnsavedTitle"),
                                             l10n->Message("SettingsUnsavedText"));
}

/// The progress is safe on the device, and the player reads on: in passing, unless the server's room for the player
/// is full, which waiting does not mend. No connection is told as such, and not as a server that refuses.
engine::Task<> TellThatProgressWaitsForTheServer(ServerTrouble refusal) {
  co_await engine::NextFrame();
  const engine::Inject<IL10nService> l10n;
  if (refusal == ServerTrouble::kRoomFull) {
    engine::Inject<DialogService>()->ShowAlert(l10n->Message("PlayerRoomFullTitle"),
                                               l10n->Message("ProgressRoomFullText"));
  } else {
    // Told only while it holds: by its turn, the progress may have gone out.
    const bool isOffline = refusal == ServerTrouble::kNoAnswer;
    engine::Inject<DialogService>()->ShowNotice(
        l10n->Message(isOffline ? "ProgressWaitsOfflineText" : "ProgressWaitsText"),
        [] { return engine::Inject<SaveLoadService>()->IsKeepingOnDevice(); });
  }
}

/// The same banner as the start's, when held progress gives way to a later save while the game runs.
engine::Task<> TellThatALaterSaveStands() {
  co_await engine::NextFrame();
  engine::Inject<DialogService>()->ShowNotice(engine::Inject<IL10nService>()->Message("KeptProgressOvertakenText"));
}

/// Once a run: what the server has not taken lives only in memory until the player makes room.
engine::Task<> TellThatProgressCannotBeKept() {
  co_await engine::NextFrame();
  const engine::Inject<IL10nService> l10n;
  engine::Inject<DialogService>()->ShowAlert(l10n->Message("ProgressUnkeptTitle"), l10n->Message("ProgressUnkeptText"));
}

void BindStates(engine::Container& container) {
  container.Bind<GameStateMachine, IGameStateMachine>();
  container.Bind<StateFactory, IStateFactory>();
  container.Bind<BootstrapState>();
  container.Bind<LoadingStartScreenState>();
  container.Bind<StartScreenState>();
  container.Bind<HomeScreenState>();
  container.Bind<LoadingHomeScreenState>();
}

}  // namespace

void BootstrapInstaller::InstallBindings(engine::Container& container) {
  engine::Prefs().Guard(pref::kEmeralds);
  engine::Prefs().Guard(pref::kKeys);
  // Sealed with the balances: on its own it would let an older copy of them be sent over the server's.
  engine::Prefs().Guard(pref::kBalancesUnsent);
  engine::Prefs().onSaveFailure = [](const std::string&) { TellThatSettingsCannotBeSaved(); };
  engine::Get<UnsentProgressNotice>().tell = [](ServerTrouble refusal) { TellThatProgressWaitsForTheServer(refusal); };
  engine::Get<UnsentProgressNotice>().tellUnkept = [] { TellThatProgressCannotBeKept(); };
  engine::Get<UnsentProgressNotice>().tellOvertaken = [] { TellThatALaterSaveStands(); };
  // The window of a load that fails says why its own download failed, and not another request's reason.
  engine::Library().WhenDownloadFails(
      [](const engine::DownloadFailure& failure) { engine::Get<ServerTroubles>().Note(TroubleOfDownload(failure)); });

  container.Bind<AssetProvider, IAssetProvider>();
  container.Bind<ResourceLoader, IResourceLoader>();
  container.Bind<SceneLoader, ISceneLoader>();
  container.Bind<CheckerAppVersion, ICheckerAppVersion>();
  container.Bind<AdNetworkService, IAdService>();
  container.Bind<engine::SignalBus>();
  WardrobeInstaller::InstallBindings(container);
  BindStates(container);

  // One line for each feature.
  AuthInstaller::InstallBindings(container);
  ConfigInstaller::InstallBindings(container);
  GameApiInstaller::InstallBindings(container);
  L10nInstaller::InstallBindings(container);
  JigsawInstaller::InstallBindings(container);
  WaitingDialogInstaller::InstallBindings(container);
  DialogServiceInstaller::InstallBindings(container);
  LoggerInstaller::InstallBindings(container);
  ProgressInstaller::InstallBindings(container);
  AdminInstaller::InstallBindings(container);
  SaveLoadInstaller::InstallBindings(container);

  // Services start in the order of binding, and the first state needs all the others.
  container.Bind<BootstrapInstaller>();
}

void BootstrapInstaller::Initialize() { engine::Inject<IGameStateMachine>()->Enter<BootstrapState>(); }

}  // namespace game
