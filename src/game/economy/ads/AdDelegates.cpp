/*
 * Turns an advert network's event reports into awaitable load and show results. A show opens a
 * completion, the network's reports resolve it, and ending it asks for the next advert. Callers
 * who ask during a show or a load share its result.
 */
#include "game/economy/ads/AdDelegates.h"

namespace game {

using engine::AdEvent;
using engine::AdKind;

namespace {
constexpr auto kTimeToStart = 10s;
}

AdDelegate::AdDelegate(engine::IAdNetwork& network, AdKind kind) : _network(network), _kind(kind) {
  _network.reported.Add([this](AdKind reportedKind, AdEvent event) {
    if (reportedKind == _kind) OnReport(event);
  });
}

engine::Task<AdStatus> AdDelegate::Show() {
  if (IsShowing()) co_return co_await _showAdCompletionSource->AsTask();
  if (!IsReady()) {
    RequestLoad();
    co_return AdStatus::Loading;
  }

  // Taken before the network is called, because a report that arrives during that call may already
  // empty the optional.
  const engine::Task<AdStatus> result = _showAdCompletionSource.emplace().AsTask();
  _adShownCompletionSource = {};
  _network.Show(_kind);
  try {
    // The limit covers the start alone; once the advert is shown, it may run for any length of
    // time.
    co_await engine::WithTimeout(_adShownCompletionSource.AsTask(), kTimeToStart);
  } catch (const engine::TimedOut&) {
    EndShow(AdStatus::Failed);
  }
  co_return co_await result;
}

void AdDelegate::EndShow(AdStatus status) {
  // Also releases a `Show` that still waits for the start, so a failed show need not sit out the
  // ten seconds.
  _adShownCompletionSource.Resolve();
  if (const auto show = std::exchange(_showAdCompletionSource, std::nullopt)) show->Resolve(status);
  RequestLoad();
}

void AdDelegate::OnReport(AdEvent event) {
  if (event == AdEvent::Shown) _adShownCompletionSource.Resolve();
  if (event == AdEvent::ShowFailed || event == AdEvent::Expired) EndShow(AdStatus::Failed);
}

void RewardedAdDelegate::RequestRewarded() {
  if (!IsReady()) _network.Cache(AdKind::Rewarded);
}

void RewardedAdDelegate::OnReport(AdEvent event) {
  // Reported before `Closed`, this fixes the result as Success; the later Cancel finds no show
  // left to resolve.
  if (event == AdEvent::Finished) EndShow(AdStatus::Success);
  if (event == AdEvent::Closed) EndShow(AdStatus::Cancel);
  AdDelegate::OnReport(event);
}

engine::Task<bool> InterstitialAdDelegate::RequestInterstitial() {
  if (!_loadAdCompletionSource) {
    if (IsReady()) co_return true;
    // Set before `Cache`, so that a report made during the call finds it.
    _loadAdCompletionSource.emplace();
    _network.Cache(AdKind::Interstitial);
  }
  co_return co_await _loadAdCompletionSource->AsTask();
}

engine::Task<AdStatus> InterstitialAdDelegate::ShowInterstitial() {
  if (!co_await RequestInterstitial()) co_return AdStatus::Failed;
  co_return co_await Show();
}

void InterstitialAdDelegate::OnReport(AdEvent event) {
  if (event == AdEvent::Loaded || event == AdEvent::FailedToLoad) {
    if (const auto load = std::exchange(_loadAdCompletionSource, std::nullopt)) load->Resolve(event == AdEvent::Loaded);
  }
  if (event == AdEvent::Closed) EndShow(AdStatus::Success);
  AdDelegate::OnReport(event);
}

}  // namespace game
