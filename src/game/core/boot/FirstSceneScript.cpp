/*
 * Runs the loading scene up to the hand-over to the player loader, along with the paths for a
 * failed check. Begin prepares the screen and starts Open, which asks the server through
 * RepeatCheckNetwork. A readable reply that announces no maintenance calls whatever _afterCheck
 * points to, so that pointer has to be set before a check can run. The last percentage shown is
 * shared state as well: it decides whether a restart discards the downloads.
 */
#include "game/core/boot/FirstSceneScript.h"

#include "engine/Engine.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/base/Random.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/Device.h"
#include "game/core/NewLoadIdEmail.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/ReplyText.h"
#include "game/core/SceneNames.h"
#include "game/core/Settings.h"
#include "game/core/TextVariables.h"
#include "game/core/TimeUtils.h"
#include "game/core/boot/PerdachavJsonPrefs.h"
#include "game/server/ServerTrouble.h"
#include "game/server/endpoints/LoadingScreenEndpoint.h"
#include "game/ui/dialogs/DialogService.h"
#include "game/ui/widgets/HypperLinkTextSupport.h"
#include "game/ui/widgets/Scalers.h"

namespace game {

namespace {

using engine::Prefs;

constexpr auto kOpeningDelay = 0.5s;
constexpr auto kErrorDelay = 0.1s;
constexpr auto kQuitDelay = 0.4s;

// Stays below kPercentBeforeDownloads, so a restart while the player is loading keeps the bundles
// already on the device.
constexpr float kPercentAtPlayerLoad = 25;
/// A loading that failed beyond this had begun to download bundles, which may be what is broken.
constexpr float kPercentBeforeDownloads = 30;

constexpr const char* kLastPose = "WhatAnimCover";
constexpr std::string_view kReplySeparator = "#####";

}  // namespace

REGISTER_COMPONENT(FirstSceneScript);

void FirstSceneScript::Describe(engine::Schema<FirstSceneScript>& schema) {
  schema.Field("GoPerdachavJson", &FirstSceneScript::_playerLoaderNode).Required();
  schema.Field("MyJson", &FirstSceneScript::_myJsonNode).Required();
  schema.Field("RemoteAssetHolderGO", &FirstSceneScript::_assetHolderNode).Required();
  schema.Field("perdachavJsonPrefsScript", &FirstSceneScript::_playerLoader).Required();
  schema.Field("canvass", &FirstSceneScript::_canvases);
  schema.Field("CanvasLoad", &FirstSceneScript::_loadingCanvas).Required();
  schema.Field("progressText", &FirstSceneScript::_progressText).Required();
  schema.Field("sliderLoad", &FirstSceneScript::_progressBar).Required();
  schema.Field("textId", &FirstSceneScript::_idLabel).Required();
  schema.Field("textPodskazki", &FirstSceneScript::_hintLabel).Required();
  schema.Field("langText", &FirstSceneScript::_hints);
  schema.Field("animCover", &FirstSceneScript::_cover).Required();
  schema.Field("pnaelOshibkaSetiInvenory", &FirstSceneScript::_errorPanel).Required();
  schema.Field("PanelDiskFull", &FirstSceneScript::_diskFullPanel).Required();
  schema.Field("btnPovtor", &FirstSceneScript::_retryButton).Required();
  schema.Field("btnKrestik", &FirstSceneScript::_closeButton).Required();
  schema.Field("CanvasTechWork", &FirstSceneScript::_maintenancePanel).Required();
  schema.Field("PanelPodtverdit", &FirstSceneScript::_confirmPanel).Required();
  schema.Field("hypperLinkTextSupport", &FirstSceneScript::_errorLinks).Required();
  schema.Field("hypperLinkTextSupportTwo", &FirstSceneScript::_maintenanceLinks).Required();
  schema.Handler("RepeatCheckNetwork", &FirstSceneScript::RepeatCheckNetwork);
  schema.Handler("PerezapuskZagruzka", &FirstSceneScript::PerezapuskZagruzka);
  schema.Handler("ZapuskVihod", &FirstSceneScript::ZapuskVihod);
}

// The pose of the last run stands in until Open has worked out the time of day; on a first run it
// is the default of _pose.
void FirstSceneScript::OnCreate() {
  SetLinkMode(HypperLinkTextSupport::kMailSupport);
  ShowPose(static_cast<TimeOfDayType>(Prefs().GetInt(kLastPose, static_cast<int>(_pose))));
}

void FirstSceneScript::Begin() {
  ShowPlayerId();
  SetLinkMode(HypperLinkTextSupport::kMailTappedLink);
  for (const auto& canvas : _canvases)
    canvas->SetScaleFactor(CanvasFactor(engine::ScreenWidth(), engine::ScreenHeight()));
  // Set before Open, because after a network error the pointer still leads to Begin, and a good
  // reply would then come back here instead of loading the player.
  _afterCheck = &FirstSceneScript::LoadPlayer;
  Open();
}

engine::Routine FirstSceneScript::Open() {
  co_await engine::Wait(kOpeningDelay);
  const std::vector<std::string>& hints = _l10nService->Pick(_hints);
  // The picked language needs at least one hint, since `at` throws on an empty list and the check
  // below would not be reached.
  _hintLabel->SetText(hints.at(engine::Get<engine::Random>().Int(0, static_cast<int>(hints.size()))));
  _loadingCanvas->SetActive(true);
  // Not awaited, so the pose below is settled without waiting for the server's reply.
  RepeatCheckNetwork();

  const TimeOfDayType timeOfDay = TimeOfDayAt(TimeUtils::ToLocal(TimeUtils::NowMoment()).hour);
  if (timeOfDay == _pose) co_return;
  ShowPose(timeOfDay);
  Prefs().SetInt(kLastPose, static_cast<int>(timeOfDay));
}

void FirstSceneScript::ShowPose(TimeOfDayType timeOfDay) {
  _pose = timeOfDay;
  _cover->SetParameter("Pose", static_cast<float>(timeOfDay));
}

// A request that throws and a reply without the separator take the same way out through
// ReportNetworkError. Maintenance ends the check with its panel and leaves _afterCheck as it was,
// so a later check can still go on from there.
engine::Task<> FirstSceneScript::RepeatCheckNetwork() {
  std::string reply;
  try {
    reply = CleanReply(co_await _apiClient->LoadingScreen().LoadSupportEmailAndMaintanance());
    engine::LogInfo("CheckNetwork response: {}", reply);
    if (!engine::Contains(reply, kReplySeparator)) throw std::runtime_error("the server's reply cannot be read");
  } catch (const std::exception& failure) {
    ReportNetworkError(failure.what());
    co_return;
  }
  if (AnnouncesMaintenance(reply)) {
    _maintenancePanel->SetActive(true);
    co_return;
  }
  // The part before the first separator is the support address: "mail#####rest" stores "mail".
  Prefs().SetString(pref::kSupportEmail, engine::Split(reply, kReplySeparator).front());
  Prefs().Save();
  StopButtonAnimations();
  _errorPanel->SetActive(false);
  (this->*_afterCheck)();
}

void FirstSceneScript::LoadPlayer() {
  // ReportNetworkError reads the first of these keys as a sign of maintenance. With the server
  // open again they have to go, or a later lost connection would be shown as maintenance.
  for (const char* key : pref::kMaintenanceStart) Prefs().DeleteKey(key);
  engine::LogInfo("START GAME");
  ShowProgress(kPercentAtPlayerLoad);
  _playerLoader->LoadAllData();
}

void FirstSceneScript::ReportNetworkError(const std::string& failure) {
  engine::LogError("Start error: {}", failure);
  StopButtonAnimations();
  // The next good reply runs Begin again, which resets the links and makes a second check before
  // the player is loaded.
  _afterCheck = &FirstSceneScript::Begin;
  SetLinkMode(HypperLinkTextSupport::kMailSupport);

  // A server that announced maintenance and then fell silent is taken to be in it.
  if (Prefs().HasKey(pref::kMaintenanceStart[0])) {
    _maintenancePanel->SetActive(true);
    return;
  }
  const TextVariables support =
      SupportVariables(engine::Inject<Settings>()->supportEmail, Prefs().GetString(pref::kPlayerIdText, "—"));
  const engine::Ref self(this);
  // The trouble noted last chooses the title and the text; when none was noted, the general
  // network error is told.
  const TroubleKeys told = engine::Get<ServerTroubles>().LatestKeys().value_or(
      TroubleKeys{"PanelOshibkaSetiOshibkaseti", "PanelErrorNetworkZero"});
  // The first callback restarts the whole loading, while the second only repeats the check and
  // keeps the scene.
  _dialogService->ShowConfirmAlert(
      _l10nService->Message(told.title), _l10nService->Message(told.description, support),
      _l10nService->Message("NewRepeat"), [self] { self->PerezapuskZagruzka(); },
      [self] { self->RepeatCheckNetwork(); });
}

void FirstSceneScript::PerezapuskZagruzka() {
  // Compares the rounded percentage: 30.4 counts as 30 and keeps the downloads, 30.6 counts as 31
  // and clears them. The cache has to be cleared before the scene loads again, or the new loading
  // could pick up the same broken bundle.
  if (std::nearbyint(_percent) > kPercentBeforeDownloads) ClearDownloads();
  for (const auto& kept : {_playerLoaderNode, _myJsonNode, _assetHolderNode}) engine::Destroy(kept);
  engine::Library().LoadScene(scenes::kLoading);
}

engine::Routine FirstSceneScript::ZapuskVihod() {
  co_await engine::Wait(kQuitDelay);
  _confirmPanel->SetActive(false);
  QuitApplication();
}

void FirstSceneScript::ShowPlayerId() const {
  if (Prefs().HasKey(pref::kPlayerIdText)) _idLabel->SetText(PlayerIdLabel());
}

engine::Routine FirstSceneScript::ShowLoadingError() {
  co_await engine::Wait(kErrorDelay);
  _errorPanel->SetActive(true);
}

engine::Routine FirstSceneScript::ShowDiskFull() {
  co_await engine::Wait(kErrorDelay);
  _diskFullPanel->SetActive(true);
}

void FirstSceneScript::SetLinkMode(int mode) const {
  _errorLinks->WhatScene = mode;
  _maintenanceLinks->WhatScene = mode;
}

void FirstSceneScript::StopButtonAnimations() const {
  // A button without an animator is skipped.
  for (const auto& button : {_retryButton, _closeButton}) {
    if (const auto animator = button->Get<engine::Animator>()) animator->SetEnabled(false);
  }
}

void FirstSceneScript::ShowProgress(float percent) {
  _percent = percent;
  _progressText->SetText(fmt::format("{:.0f}%", percent));
  _progressBar->SetValue(percent);
}

}  // namespace game
