/*
 * Starts the advertising network and passes advert requests on to one delegate for each kind of
 * advert. Until the network has started without errors, requests are refused or ignored. A
 * separate loop drives the waiting dialog, polling for a rewarded advert until one is ready, the
 * dialog goes or the attempts run out.
 */
#include "game/economy/ads/AdNetworkService.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/platform/AppInfo.h"
#include "game/core/Settings.h"
#include "game/ui/dialogs/DialogService.h"
#include "game/ui/dialogs/Dialogs.h"

namespace game {
namespace {

constexpr int MAX_TRY_LOAD_AD_COUNT = 3;
constexpr engine::Seconds TIME_RELOAD_AD = 9s;
constexpr engine::Seconds CHECK_LOADED_AD_STEP = 0.5s;

engine::IAdNetwork& Network() { return engine::PhoneService<engine::IAdNetwork>(); }

}  // namespace

void AdNetworkService::Init() {
  if (_isInitialized) return;
  Network().EnableAutoCache(engine::AdKind::Interstitial);
  Network().EnableAutoCache(engine::AdKind::Rewarded);
  // A repeated call, such as one made while the network is still starting, keeps the existing
  // delegates, which have already subscribed to its reports.
  if (!_interstitialDelegate) _interstitialDelegate.emplace(Network());
  if (!_rewardedDelegate) _rewardedDelegate.emplace(Network());
  StartNetwork();
}

engine::Task<> AdNetworkService::StartNetwork() {
  const std::vector<std::string> errors = co_await Network().Initialize(GetAppKey());
  _isInitialized = errors.empty();
  if (!_isInitialized) engine::LogWarning("There will be no adverts: {}", engine::Join(errors, "; "));
}

std::string AdNetworkService::GetAppKey() const {
  const engine::Platform platform = engine::Get<engine::AppInfo>().platform;
  if (platform == engine::Platform::Android) return _settings->androidAdKey;
  return platform == engine::Platform::Ios ? _settings->iosAdKey : "";
}

engine::Task<AdStatus> AdNetworkService::ShowRewarded() {
  if (!_isInitialized) co_return AdStatus::NotInited;
  co_return co_await _rewardedDelegate->ShowRewardedAd();
}

void AdNetworkService::ShowInterstitial() {
  if (_isInitialized) _interstitialDelegate->ShowInterstitial();
}

void AdNetworkService::RequestInterstitial() {
  if (_isInitialized) _interstitialDelegate->RequestInterstitial();
}

engine::Task<AdWaitingDialogStatus> AdNetworkService::ShowWaitingAdDialog() {
  // The timer gets a copy that shares this completion's state, so the returned task ends when
  // either the dialog or the timer resolves it.
  const engine::Completion<AdWaitingDialogStatus> outcome;
  StartAdDialogTimer(outcome);
  return outcome.AsTask();
}

engine::Task<> AdNetworkService::StartAdDialogTimer(engine::Completion<AdWaitingDialogStatus> outcome) {
  const engine::Ref<AdWaitingDialog> dialog = _dialogService->ShowAdWaitingDialog(outcome);
  const auto finish = [&](AdWaitingDialogStatus status) {
    // The dialog is hidden first, so whoever awaits the outcome goes on without it.
    _dialogService->HideAdWaitingDialog();
    outcome.Resolve(status);
  };

  for (int attempt = 1; attempt <= MAX_TRY_LOAD_AD_COUNT; ++attempt) {
    dialog->UpdateDescription(attempt, MAX_TRY_LOAD_AD_COUNT);
    // Both ends count: 0 to 9 s in steps of 0.5 s makes 19 waits, or 9.5 s an attempt and 28.5 s
    // for all three.
    for (engine::Seconds waited = 0s; waited <= TIME_RELOAD_AD; waited += CHECK_LOADED_AD_STEP) {
      co_await engine::Wait(CHECK_LOADED_AD_STEP);
      // The player has closed it, or it has gone with its scene.
      if (outcome.IsDone() || !dialog) co_return outcome.Resolve(AdWaitingDialogStatus::CLOSED);
      // The delegate is missing until `Init` has run, and the dialog may be opened before that.
      if (_rewardedDelegate && _rewardedDelegate->HasRewarded()) co_return finish(AdWaitingDialogStatus::LOADED);
    }
  }
  finish(AdWaitingDialogStatus::NOT_LOADED);
}

}  // namespace game
