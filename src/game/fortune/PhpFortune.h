#pragma once

#include "engine/scene/Component.h"
#include "game/fortune/FortuneWheelEndpoint.h"

namespace game {

class FortuneWheel;
class OpenFortuneWheelNew;

/// The wheel's client of its server scripts: it asks, and writes the answers into the wheel's screen.
///
/// A request that fails shows the bar's network-error window and yields false. A reply that does not fit its format
/// fails the task and changes nothing.
class PhpFortune : public engine::Component {
 public:
  // What a request does with the record of won prizes.
  static constexpr int kGetRecord = 0;
  static constexpr int kSetRecord = 1;
  // What it does with the timer's flag.
  static constexpr int kSetTimer = 0;
  static constexpr int kGetTimer = 1;
  static constexpr int kStartTimer = 2;

  using Counters = FortuneWheelEndpoint::Counters;
  using Done = engine::Task<bool>;

  static void Describe(engine::Schema<PhpFortune>& schema);

  /// Asks whether the wheel is switched on, for the opener and for the screen if there is one.
  engine::Task<> DisableFortuneWheel();
  /// Reads the prizes, the record of those won, the last sector and the state of the day.
  Done OpenFortuneWheel();
  /// Reads the guarantees and won flags. The server takes `proposal` only from a player who has none.
  Done CreateAndGetSpinCount(Counters proposal);
  Done PriceCheck();
  Done FortuneWheelSpin(Counters counters);
  Done GetLastGiftNumber();
  /// With `kGetTimer`, reads the timer's flag and the day's spins.
  Done SetOrGetTimeIsRunnigValue(int isRunning, int isGetRunning);
  /// Reads the day on which the timer ends, and starts the timer anew when the server has lost that.
  Done CreateOrGetDateTimerFortune();

  // These yield whether a record came back: the wheel's, or the promo-code window's.
  Done GetSetRestoredSuperPrize(int getOrSet, std::string restoredString);
  Done GetSetRestoredSuperPrizePromo(int getOrSet, std::string restoredString);
  /// Has the server judge a promo code, and tells the promo-code window.
  engine::Task<> proverkaPromoCode(std::string writeCode);

  // Reports, whose replies mean nothing.
  engine::Task<> UpdateSpinCountMethod(Counters counters);
  void CreateOrGetDateTimerFortuneMethod(int endDay);
  void ResetSpinCountFromTimerMethod();
  void PerehodShopIzumrudiMethod();  ///< The player has gone to the emerald shop.
  void PostLastGiftNumberMethod(int garantGiftNumber);
  engine::Task<> SetRestoreStatisticMethod(std::string restore);

  // Offered to controls; the wheel's own screen needs none of these.
  engine::Task<> NewGetRewardMethod();
  engine::Task<> GetBrilliantAndKeyRewardValueFromServerMethod();
  Done RandomGift();
  engine::Task<> GetThingsValueFromServer();
  /// Only sets the opener's network-error flag.
  engine::Task<> OshibkaSetiOpenFortuneWheel();

  engine::Ref<FortuneWheel> fortuneWheel;

 protected:
  void OnCreate() override;

 private:
  using Reply = FortuneWheelEndpoint::Reply;
  using Answer = engine::Task<std::optional<std::string>>;

  const FortuneWheelEndpoint& Scripts() const { return _apiClient->FortuneWheel(); }
  /// Nothing when the request failed.
  Answer Ask(Reply request);
  /// Nothing also when the screen that asked has been closed.
  Answer AskForWheel(Reply request);
  Done ReadSector(Reply request);

  engine::Inject<IGameApiClient> _apiClient;
  engine::Ref<OpenFortuneWheelNew> openFortune;
};

}  // namespace game
