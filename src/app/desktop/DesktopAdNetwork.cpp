/*
 * Imitates an advert network with coroutines that wait a frame before they report, so a caller
 * hears back after its call has returned. Caching marks a kind as loaded, showing uses that mark
 * up, and the events go out through `reported`. The "advert" outcome is looked up afresh at each
 * decision, so a change to it also affects kinds that were cached earlier.
 */
#include "app/desktop/DesktopAdNetwork.h"

#include "app/desktop/StandInOutcomes.h"
#include "engine/Engine.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace app {
namespace {

using engine::AdEvent;
using engine::AdKind;

constexpr auto kAdvert = "boot/desktop/advert";
constexpr int kAdvertSeconds = 4;

bool AdvertsAre(std::string_view outcome) { return engine::Get<StandInOutcomes>().Is("advert", outcome); }

}  // namespace

engine::Task<std::vector<std::string>> DesktopAdNetwork::Initialize(std::string /*appKey*/) {
  co_await engine::NextFrame();
  _isInitialized = !AdvertsAre("failed");
  if (!_isInitialized) co_return {"the advert network did not answer"};
  for (const AdKind kind : _autoCached) Cache(kind);
  co_return {};
}

engine::Task<engine::TrackingConsent> DesktopAdNetwork::RequestTrackingConsent() {
  co_await engine::NextFrame();
  co_return engine::TrackingConsent::Denied;  // Nothing here tracks anybody.
}

bool DesktopAdNetwork::IsLoaded(AdKind kind) const {
  // Auto-cached kinds count as loaded for as long as the network is initialised, so showing one
  // does not use it up.
  return _isInitialized && !AdvertsAre("none") && (_autoCached.contains(kind) || _cached.contains(kind));
}

engine::Task<> DesktopAdNetwork::ReportLoad(AdKind kind) {
  co_await engine::NextFrame();
  _cached.insert(kind);
  reported.Emit(kind, IsLoaded(kind) ? AdEvent::Loaded : AdEvent::FailedToLoad);
}

engine::Task<> DesktopAdNetwork::RunShow(AdKind kind) {
  co_await engine::NextFrame();
  if (AdvertsAre("silent")) co_return;
  // Checked here and not in `Show`, because a frame has passed since and another advert may have
  // started.
  if (!CanShow(kind) || AdvertsAre("broken")) co_return reported.Emit(kind, AdEvent::ShowFailed);

  _cached.erase(kind);
  _isShowing = true;
  reported.Emit(kind, AdEvent::Shown);
  const bool wasWatched = co_await Play();
  // Cleared before the last events, so that their listeners can already find `CanShow` true.
  _isShowing = false;
  if (wasWatched && kind == AdKind::Rewarded) reported.Emit(kind, AdEvent::Finished);
  reported.Emit(kind, AdEvent::Closed);
}

engine::Task<bool> DesktopAdNetwork::Play() {
  const auto advert = engine::Instantiate(engine::Library().BuiltIn<engine::Template>(kAdvert));
  advert->KeepAcrossScenes();
  const auto countdown = advert->FindDescendant("Countdown")->Get<engine::Text>();
  const engine::CancelToken closed;
  advert->FindDescendant("Close")->Get<engine::Button>()->onClick.Add([closed] { closed.Cancel(); });

  const double end = engine::RealTime() + kAdvertSeconds;
  while (engine::RealTime() < end && !closed.IsCancelled()) {
    // Rounded up, the four seconds read 4, 3, 2, 1; with 0.2 seconds left it still shows 1.
    countdown->SetText(fmt::format("{:.0f}", std::ceil(end - engine::RealTime())));
    co_await engine::NextFrame();
  }
  engine::Destroy(advert);
  co_return !closed.IsCancelled() && !AdvertsAre("skipped");
}

}  // namespace app
