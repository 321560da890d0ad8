#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/di/Container.h"
#include "game/core/l10n/LanguagePickers.h"
#include "game/core/loading/TimeOfDayType.h"

namespace engine {
class Animator;
class Canvas;
class Slider;
}  // namespace engine

namespace game {

class DialogService;
class HypperLinkTextSupport;
class IApiTokenResolver;
class IAssetProvider;
class IGameApiClient;
class IResourceLoader;
class InstantiateCover;
class PerdachavJsonPrefs;

/// Runs the loading scene. It checks that the server is there and open, has `PerdachavJsonPrefs`
/// load the player, preloads the covers and opens the home scene. It starts disabled;
/// `AvailableNewVersion` enables it.
class FirstSceneScript : public engine::Component {
 public:
  static void Describe(engine::Schema<FirstSceneScript>& schema);

  /// The second stage, once the player is loaded: all that the home scene needs.
  engine::Task<> ScTwo();
  /// Asks the server again, and on success repeats what had failed.
  engine::Task<> RepeatCheckNetwork();
  /// Starts the whole loading again.
  void PerezapuskZagruzka();
  /// Quits.
  engine::Routine ZapuskVihod();

  /// Shows the stored id, if there is one.
  void ShowPlayerId() const;
  /// Shows the panel that offers to try again.
  engine::Routine ShowLoadingError();
  /// Shows the panel that says that this device's disk is full, and offers to try again.
  engine::Routine ShowDiskFull();

 protected:
  void OnCreate() override;
  void OnStart() override { Begin(); }

 private:
  // The check and its failures: FirstSceneScript.cpp
  void Begin();
  engine::Routine Open();
  void ShowPose(TimeOfDayType timeOfDay);
  void LoadPlayer();
  void ReportNetworkError(const std::string& failure);
  void SetLinkMode(int mode) const;
  void StopButtonAnimations() const;
  void ShowProgress(float percent);

  // The second stage: FirstSceneScript.Home.cpp
  engine::Task<> PrepareCoverList();
  engine::Routine PreloadCovers(engine::Ref<InstantiateCover> registry);
  engine::Routine LoadHomeScene();
  void OfferRestart();
  static void ClearDownloads();

  engine::Inject<IGameApiClient> _apiClient;
  engine::Inject<IResourceLoader> _resourceLoader;
  engine::Inject<IAssetProvider> _assetProvider;
  engine::Inject<IL10nService> _l10nService;
  engine::Inject<IApiTokenResolver> _tokenResolver;
  engine::Inject<DialogService> _dialogService;

  // These three outlive the scene, so a restart has to remove them.
  engine::Ref<engine::Node> _playerLoaderNode;
  engine::Ref<engine::Node> _myJsonNode;
  engine::Ref<engine::Node> _assetHolderNode;
  engine::Ref<PerdachavJsonPrefs> _playerLoader;

  std::vector<engine::Ref<engine::Canvas>> _canvases;
  engine::Ref<engine::Node> _loadingCanvas;
  engine::Ref<engine::Text> _progressText;
  engine::Ref<engine::Slider> _progressBar;
  engine::Ref<engine::Text> _idLabel;
  engine::Ref<engine::Text> _hintLabel;
  PerLanguage<std::vector<std::string>> _hints;
  engine::Ref<engine::Animator> _cover;

  engine::Ref<engine::Node> _errorPanel;
  engine::Ref<engine::Node> _diskFullPanel;
  engine::Ref<engine::Node> _retryButton;
  engine::Ref<engine::Node> _closeButton;
  engine::Ref<engine::Node> _maintenancePanel;
  engine::Ref<engine::Node> _confirmPanel;
  engine::Ref<HypperLinkTextSupport> _errorLinks;
  engine::Ref<HypperLinkTextSupport> _maintenanceLinks;

  /// What a successful check goes on with.
  void (FirstSceneScript::*_afterCheck)() = nullptr;
  TimeOfDayType _pose = TimeOfDayType::AFTERNOON;
  float _percent = 0;
  int _homeAttempts = 0;
};

}  // namespace game
