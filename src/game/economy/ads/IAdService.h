#pragma once

#include "engine/async/Task.h"
#include "game/ui/dialogs/AdWaitingDialogStatus.h"

namespace game {

/// How showing an advert ended.
enum class AdStatus {
  Failed = 0,   ///< It did not start in time, could not be shown, or had expired.
  Success = 1,  ///< The reward is earned, or an interstitial was seen.
  Loading = 2,  ///< None was ready, and one has been asked for.
  NotInited = 3,
  Cancel = 4,  ///< The player closed it before the reward.
};

/// The game's gateway to the advertising network. To pay for an advert, await `EnsureRewarded`, then `ShowRewarded`,
/// and pay only on `Success`.
class IAdService {
 public:
  virtual ~IAdService() = default;

  virtual bool Initialized() const = 0;
  /// Starts the advertising network without waiting for it.
  virtual void Init() = 0;

  virtual engine::Task<AdStatus> ShowRewarded() = 0;
  virtual bool HasRewarded() const = 0;
  virtual void ShowInterstitial() = 0;
  virtual bool HasInterstitial() const = 0;
  /// Keeps a dialog up until a rewarded advert is ready, the player closes it, or the tries run out.
  virtual engine::Task<AdWaitingDialogStatus> ShowWaitingAdDialog() = 0;

  /// Whether a rewarded advert is ready, if need be after the waiting dialog.
  engine::Task<bool> EnsureRewarded() {
    if (HasRewarded()) co_return true;
    co_return co_await ShowWaitingAdDialog() == AdWaitingDialogStatus::LOADED;
  }
};

namespace pref {
/// 1 after an advert was wanted while none was ready; 0 once one is shown.
inline constexpr const char* kAdvertWasMissing = "bilCash";
}  // namespace pref

/// The emeralds that one advert pays.
inline constexpr int kAdvertReward = 2;

}  // namespace game
