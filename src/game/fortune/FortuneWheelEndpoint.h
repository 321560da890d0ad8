#pragma once

#include "game/server/ApiEndpoint.h"

namespace game {

/// The scripts of the fortune wheel and of promo codes; docs/server-protocol.md has their replies. `ourId` and `emei`
/// are the device id.
class FortuneWheelEndpoint : public ApiEndpoint {
 public:
  using ApiEndpoint::ApiEndpoint;
  using Reply = engine::Task<std::string>;
  using Text = const std::string&;

  static constexpr std::string_view kPromoAlreadyUsed = "false3";
  static constexpr std::string_view kPromoNotValidYet = "later";

  /// How far the player is from the guaranteed super prizes.
  struct Counters {
    int currentSpinCount = 0;
    int garantSpinCount = 0;   ///< Where slot 8's prize is guaranteed.
    int garantSpinCount2 = 0;  ///< The same for slot 9.
    int userBoughtSpinCount = 0;
    // The won flags, joined by ":". An absent one is not sent.
    std::optional<std::string> winCountSlot8;
    std::optional<std::string> winCountSlot9;
  };

  // Opening and spinning.
  Reply IsEnabled() const;
  Reply OpenFortuneWheel(int playerId, Text ourId, int getOrSet, Text restored, int isRunning, int isGetRunning) const;
  Reply NewSpinCount(int playerId, const Counters& counters) const;
  Reply UpdateSpinCount(int playerId, const Counters& counters) const;
  Reply CheckPrice(int playerId, int price, Text emei) const;
  Reply FortuneWheelSpin(int playerId, int price, Text emei, int payOnAd, const Counters& counters) const;
  Reply GetLastGift(int playerId) const;
  Reply SendLastGift(int playerId, int gift) const;
  Reply GoToBrilliantShop(int playerId) const;

  // The wheel's day.
  Reply GetServerTime() const;
  Reply GetFortuneDateTime(int playerId, int timerDatePost, int isGet) const;
  Reply GetOrSetTimerStatus(int playerId, int isRunning, int isGetRunning) const;
  Reply ResetSpicCount(int playerId) const;

  // The record of won super prizes: one flag for each, joined by "-".
  Reply GetOrSetRestoredSuperPrize(int playerId, Text ourId, int getOrSet, Text restored) const;
  Reply SetRestoreStatistic(int playerId, Text emei, Text email, Text restore) const;
  /// The start waits for it, and on a time-out offers to try again.
  Reply GetRewardsFromRestoreStat(int playerId) const;

  Reply CheckPromo(int playerId, Text code, Text emei) const;

  // No screen sends these.
  Reply GetClothes() const;
  Reply GetRandomGift(int playerId, Text emei, int payOnAd) const;
  Reply GetCurrencyReward(int playerId) const;
  Reply GetReward(int playerId, Text emei) const;
  Reply GetFortuneDescription() const;
  Reply SetFortuneStatistic(int playerId, int spinPrice, int giftNumber, int winBrilliants, int winKeys,
                            int isBoughtSpin) const;

 private:
  Reply PostWithCounters(std::string path, const ApiRequest::Fields& fields, const Counters& counters) const;
};

}  // namespace game
