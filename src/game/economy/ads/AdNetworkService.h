/*
 * Declares the advert service that sits between the game and the network's delegates. `Init` must
 * run first: it creates the delegates and then starts the network, and the flag set by that start
 * opens the other calls.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/di/Container.h"
#include "game/economy/ads/AdDelegates.h"

namespace game {

class DialogService;
struct Settings;

/// Adverts from the phone's advertising network. When that fails to start, there are none for the rest of the run.
class AdNetworkService : public IAdService {
 public:
  bool Initialized() const override { return _isInitialized; }
  void Init() override;

  engine::Task<AdStatus> ShowRewarded() override;
  // The flag is tested first because the delegate may not exist yet; it becomes true only after
  // `Init` has created both.
  bool HasRewarded() const override { return _isInitialized && _rewardedDelegate->HasRewarded(); }
  void ShowInterstitial() override;
  void RequestInterstitial();
  bool HasInterstitial() const override { return _isInitialized && _interstitialDelegate->HasInterstitial(); }
  engine::Task<AdWaitingDialogStatus> ShowWaitingAdDialog() override;

  std::string GetAppKey() const;

 private:
  engine::Task<> StartNetwork();
  // Takes the completion by value, as the loop outlives the call that started it.
  engine::Task<> StartAdDialogTimer(engine::Completion<AdWaitingDialogStatus> outcome);

  engine::Inject<DialogService> _dialogService;
  engine::Inject<Settings> _settings;
  std::optional<InterstitialAdDelegate> _interstitialDelegate;
  std::optional<RewardedAdDelegate> _rewardedDelegate;
  bool _isInitialized = false;
};

}  // namespace game
