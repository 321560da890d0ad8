#pragma once

#include <set>

#include "engine/platform/IAdNetwork.h"

namespace app {

/// Plays made-up adverts. The outcome "advert" decides how one goes: "watched" or "skipped"; "broken" fails to show,
/// "silent" never reports, "none" has nothing to load, and "failed" does not even initialise.
class DesktopAdNetwork : public engine::IAdNetwork {
 public:
  void EnableAutoCache(engine::AdKind kind) override { _autoCached.insert(kind); }
  engine::Task<std::vector<std::string>> Initialize(std::string appKey) override;
  engine::Task<engine::TrackingConsent> RequestTrackingConsent() override;

  void Cache(engine::AdKind kind) override { ReportLoad(kind); }
  bool IsLoaded(engine::AdKind kind) const override;
  bool CanShow(engine::AdKind kind) const override { return IsLoaded(kind) && !_isShowing; }
  void Show(engine::AdKind kind) override { RunShow(kind); }

 private:
  engine::Task<> ReportLoad(engine::AdKind kind);
  engine::Task<> RunShow(engine::AdKind kind);
  /// The advert itself. Yields whether the player stayed to its end.
  engine::Task<bool> Play();

  std::set<engine::AdKind> _autoCached;
  std::set<engine::AdKind> _cached;
  bool _isInitialized = false;
  bool _isShowing = false;
};

}  // namespace app
