#pragma once

#include <optional>

#include "engine/platform/IAdNetwork.h"
#include "game/economy/ads/IAdService.h"

namespace game {

/// Listens to the network's reports about one kind of advert, and turns them into results that can be awaited.
class AdDelegate {
 public:
  AdDelegate(engine::IAdNetwork& network, engine::AdKind kind);
  AdDelegate(const AdDelegate&) = delete;
  virtual ~AdDelegate() = default;

  /// Loaded, and showable now.
  bool IsReady() const { return _network.IsLoaded(_kind) && _network.CanShow(_kind); }

 protected:
  /// Shows the advert, or joins the show that is under way.
  engine::Task<AdStatus> Show();
  /// Only a show's first result counts, so late and repeated reports are harmless.
  void EndShow(AdStatus status);

  virtual void RequestLoad() = 0;
  virtual void OnReport(engine::AdEvent event);

  engine::IAdNetwork& _network;

 private:
  bool IsShowing() const { return _showAdCompletionSource && !_showAdCompletionSource->IsDone(); }

  engine::AdKind _kind;
  std::optional<engine::Completion<AdStatus>> _showAdCompletionSource;
  engine::Completion<> _adShownCompletionSource;  ///< The advert has started, or never will.
};

class RewardedAdDelegate : public AdDelegate {
 public:
  explicit RewardedAdDelegate(engine::IAdNetwork& network) : AdDelegate(network, engine::AdKind::Rewarded) {}

  engine::Task<AdStatus> ShowRewardedAd() { return Show(); }
  void RequestRewarded();
  bool HasRewarded() const { return IsReady(); }

 private:
  void RequestLoad() override { RequestRewarded(); }
  void OnReport(engine::AdEvent event) override;
};

class InterstitialAdDelegate : public AdDelegate {
 public:
  explicit InterstitialAdDelegate(engine::IAdNetwork& network) : AdDelegate(network, engine::AdKind::Interstitial) {}

  /// Yields whether one has loaded, however long that takes.
  engine::Task<bool> RequestInterstitial();
  engine::Task<AdStatus> ShowInterstitial();
  bool HasInterstitial() const { return IsReady(); }

 private:
  void RequestLoad() override { RequestInterstitial(); }
  void OnReport(engine::AdEvent event) override;

  std::optional<engine::Completion<bool>> _loadAdCompletionSource;
};

}  // namespace game
