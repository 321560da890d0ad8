#pragma once

#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/Signal.h"
#include "engine/platform/Phone.h"

namespace engine {

enum class AdKind { Interstitial, Rewarded };

enum class AdEvent {
  Loaded,
  FailedToLoad,
  Shown,
  ShowFailed,
  Finished,  ///< A rewarded advert was watched to its end; `Closed` follows.
  Closed,
  Expired,
  Clicked,
};

enum class TrackingConsent { NotDetermined, Restricted, Denied, Authorized };

class IAdNetwork {
 public:
  virtual ~IAdNetwork() = default;

  /// Has the next advert of this kind loaded whenever none is.
  virtual void EnableAutoCache(AdKind kind) = 0;
  /// Yields the errors: none when it succeeded.
  virtual Task<std::vector<std::string>> Initialize(std::string appKey) = 0;
  virtual Task<TrackingConsent> RequestTrackingConsent() = 0;

  virtual void Cache(AdKind kind) = 0;
  virtual bool IsLoaded(AdKind kind) const = 0;
  virtual bool CanShow(AdKind kind) const = 0;
  virtual void Show(AdKind kind) = 0;

  /// Raised on the main thread, never inside one of the calls above.
  Signal<AdKind, AdEvent> reported;
};

}  // namespace engine
