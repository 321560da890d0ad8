#pragma once

#include <optional>

#include "game/economy/KeyRefillTimer.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class IGameApiClient;
class NewAllObjectInMainMenu;
class NewHidegroupImage;
class NewLoadIdEmail;
class ScriptForShopBarFortuneWell;
class scriptForHistoryScene;

/// The currency bar. Outside a story every credit and spend of emeralds ("Briliant", "Izumrudi") and keys goes through
/// it. The preferences hold the device's master copy of the balances; the bar pulls the server's and pushes changes.
/// No operation checks that a spend is covered.
class NewBuyInShopResources : public KeyRefillTimer {
 public:
  static void Describe(engine::Schema<NewBuyInShopResources>& schema);

  // Pulling: NewBuyInShopResources.cpp

  /// Arms and starts a pull. Each one that succeeds schedules the next.
  void GetBrillianti();
  /// The pull itself; it does nothing unless `isOnStart` is set.
  engine::Task<> getBriliantfromDB();
  /// Takes, shows and stores balances that the server already has.
  void SetBalances(int emeralds, int keys);
  void getidAndEmailToPanelnetworkError() const;

  // The emerald and key panels.
  void ShowEmeraldSection() const;
  void ShowKeySection() const;
  void startDestroyThis() const;

  // Changes: NewBuyInShopResources.Changes.cpp. "Kupit" is "buy"; a negative number spends.

  // Stored, counted and pushed.
  void KupitIzumrudi(int num);
  void KupitKeys(int numKeys);
  // Stored and counted: the server has booked these itself.
  void KupitIzumrudiFortune(int num);
  void onlyNachislenieIzumrudi(int num) { KupitIzumrudiFortune(num); }
  void KupitKeysFortune(int numKeys);
  // Counted up to a total that the server has booked and the caller has stored.
  void UpdateBrilliantsWithAnimation(int brilliants);
  void UpdateKeysWithAnimation(int keys);
  // These push the held balance and its last change.
  void KupitOnlyBrilianti();
  void KupitOnlyKeys();
  /// Redraws the emerald label without counting.
  void PlashkaBriliantFortune() const;

  // The key timer: NewBuyInShopResources.KeyTimer.cpp

  /// Goes on counting down to the stored deadline, or sets one.
  void zapuskOtchetKeys();
  /// Sets the next deadline.
  void ZapustitKeys() { TimerKeys(); }

  int Briliant = 0;
  int Keys = 0;
  int numBriliants = 0;  ///< The last change.
  int numKeyss = 0;      ///< The last change.
  /// A count goes on from the number that its label shows.
  engine::Ref<engine::Text> valueEmeralds;
  engine::Ref<engine::Text> valueKeys;

  bool isOnStart = false;                                ///< A pull is armed.
  bool isActiveZaciklivanieGetEmerraldsyAndKeys = true;  ///< Periodic pulls are on.
  bool isAfterAvatarsCavers = false;                     ///< Set by the profile; an accepted emerald push clears it.
  int emeraldRefunds = 0;                                ///< How often a refused emerald change was taken back.
  bool VhodGuest = false;                                ///< The player is not signed in.
  int IzGcontrol = 0;  ///< 1 once the story page has taken a key: deadlines then count from now.

  engine::Ref<game::ScriptForShopBarFortuneWell> ScriptForShopBarFortuneWell;
  engine::Ref<NewAllObjectInMainMenu> allObjectInMainMenu;
  engine::Ref<game::scriptForHistoryScene> scriptForHistoryScene;  ///< The story page, when the bar is on it.
  engine::Ref<NewLoadIdEmail> newLoadIdEmail;
  engine::Ref<engine::Node> animKeyDown;  ///< Switch it on to show a key being spent.
  engine::Ref<engine::Button> EmeraldsSwitchButton;
  engine::Ref<NewHidegroupImage> emeraldPanel;
  engine::Ref<NewHidegroupImage> keyPanel;

 protected:
  void OnCreate() override;

 private:
  /// The members that make up one currency.
  struct Currency;
  static const Currency kEmeralds;
  static const Currency kKeys;

  void ShowStoredBalances();
  void AdoptBalances(int serverEmeralds, int serverKeys);
  engine::Task<> SendUnsentBalances();
  void FollowUpSignIn();
  /// "Loop": the wait for the next pull.
  engine::Routine ZaciklivanieGetEmerraldsyAndKeys();
  void SetRetry(void (NewBuyInShopResources::*operation)());
  void ShowNetworkError() const;
  void ShowMaintenance() const;
  void HideDimming() const;

  void Change(const Currency& currency, int change);
  void ChangeAsBooked(const Currency& currency, int change);
  void CountTo(const Currency& currency, int total);
  engine::Routine Count(const Currency* currency);
  engine::Task<> Push(const Currency* currency);
  void Undo(const Currency& currency, int change);
  void Confirm(const Currency& currency, int balance);

  int HeldKeys() const override { return Keys; }
  std::optional<ServerTime> NextDeadline() const override;
  void ShowTimeLeft(const std::string& text) override;
  void OnKeysFull() override;
  engine::Routine addKeys() override;

  engine::Inject<IGameApiClient> _apiClient;
  engine::Ref<engine::Text> timerKey;

  // The targets of the counts, and whether they run.
  int KonechnieIzumrudi = 0;
  int konechnieKeys = 0;
  bool isDobavlenieIzumrudov = false;
  bool isDobavlenieKeys = false;

  // What the server holds, as far as this bar has heard.
  std::optional<int> _serverEmeralds;
  std::optional<int> _serverKeys;
};

}  // namespace game
