#pragma once

#include "engine/scene/Component.h"
#include "game/economy/ads/AdvertAllowance.h"

namespace engine {
class Text;
}

namespace game {

class IAdService;
class ScriptForShopBarFortuneWell;

/// The menus' rewarded adverts ("reklama"): a few at a time for emeralds, and the one that pays for a spin of the
/// fortune wheel. Every copy of the menu bar has its own, so what must last is in the preferences.
class NewReklamaScript : public engine::Component {
 public:
  static void Describe(engine::Schema<NewReklamaScript>& schema);

  // Watching: NewReklamaScript.cpp

  /// The reward button. It makes sure first that the server can be told of the reward.
  void ZapuskProsmotrReklami();
  // These skip that check.
  void UserChoseToWatchAdMainMenu() { ShowMainMenuAd(); }
  void ShowMainMenuAd();
  /// Yields whether the advert was watched to its end. The wheel's spin then follows by itself.
  engine::Task<bool> ShowFortuneWheelAd();
  /// Shows an advert straight from the network, with no reward to follow. False when none is ready.
  bool UserChoseToWatchAdMainMenuForWheel();

  void onBtnClosePanelNagradaZaReklamu();
  void onBtnClosePanelOnClickReklamaNeDostupna();
  engine::Routine onBtnRepeatPanelOnClickReklamaNeDostupna();
  void onBtnClosePanelOnClickReklamaTimerNeVishel();

  // The allowance: NewReklamaScript.Allowance.cpp

  /// Fills the allowance.
  void Obnullit();
  /// Reads again whether it is used up.
  void TurnOffOnisAddNotReady();
  /// Starts the countdown, in place of one that runs.
  void StartOtchet();

  engine::Ref<engine::Node> PanelForAddsAndFortuneWell;  ///< The bar's advert and wheel buttons.
  engine::Ref<engine::Node> goTimer;                     ///< On while an advert is on its way back.
  engine::Ref<engine::Text> textTimer;

 protected:
  void OnCreate() override;
  void OnFocus(bool focused) override;

 private:
  engine::Task<> CheckNetwork();
  engine::Task<> WaitAdd();
  engine::Task<bool> ShowAd();
  /// Despite its name, the step that pays.
  engine::Task<> CancelReward();
  void PayEmeralds();
  engine::Task<> SpinWheel();
  engine::Routine Hide(const engine::Ref<engine::Node>& panel) const;

  void LoadAllowance();
  engine::Task<> GetRealTime();
  void SpendAdvert();
  /// Starts the timer, or keeps one that ends sooner.
  void ZapustitReklamu();
  engine::Routine TimerRekalmi();
  /// The countdown.
  engine::Routine Otchet();
  void NewTimeNow(ServerTime due);
  void TurnOffTimer();
  void SetAdvertsLeft(int count);
  void SetTimerRunning(bool isRunning);

  engine::Inject<IAdService> _adService;
  engine::Ref<ScriptForShopBarFortuneWell> scriptForShopBar;
  engine::Ref<engine::Node> PanelNagradaZareklamu;     ///< The reward.
  engine::Ref<engine::Node> PanelReklamaNEDostupna;    ///< No advert could be loaded.
  engine::Ref<engine::Node> PanelRewardTimerNeVishel;  ///< The allowance is used up.
  int kakayaScena = 0;                                 ///< The scene's number.

  engine::Task<> _networkCheck;
  engine::Task<> _watching;
  bool rewardShowing = false;  ///< The last advert has been paid for.

  ServerClock _clock;
  bool isStart = true;                     ///< The server's time has not come yet.
  int KolvoReklami = allowance::MAX_ADDS;  ///< Adverts left.
  bool isAddNotReady = false;              ///< None is left.
  bool ActivirovatBtnReclamaNum = false;   ///< The timer runs.
};

}  // namespace game
