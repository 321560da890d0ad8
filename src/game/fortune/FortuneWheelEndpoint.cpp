/*
 * Turns each question or report to the wheel's server into one request and hands the reply back
 * without interpreting it. Methods that report the player's counts go through PostWithCounters,
 * and one builds its request by hand to control retries. The device's identity travels as "OurId",
 * which some methods fetch themselves and others take from the caller. Field names and paths are
 * the agreement with the server, so they cannot be renamed here alone.
 */
#include "game/fortune/FortuneWheelEndpoint.h"

#include "engine/base/Log.h"
#include "game/core/Device.h"

namespace game {

using Self = FortuneWheelEndpoint;

// All six counters go out each time, so a caller must fill in those that have not changed as well.
Self::Reply Self::PostWithCounters(std::string path, const ApiRequest::Fields& fields, const Counters& counters) const {
  return _apiClient.Request(ApiRequest::Create(std::move(path))
                                .AddParams(fields)
                                .AddParam("CurrentSpinCount", counters.currentSpinCount)
                                .AddParam("GarantSpinCount", counters.garantSpinCount)
                                .AddParam("GarantSpinCount2", counters.garantSpinCount2)
                                .AddParam("UserBoughtSpinCount", counters.userBoughtSpinCount)
                                .AddParam("WinCountSlot8", counters.winCountSlot8)
                                .AddParam("WinCountSlot9", counters.winCountSlot9)
                                .Build());
}

// The path speaks of disabling and the method of being enabled. Nothing is converted here, so the
// caller has to know which way the reply reads.
Self::Reply Self::IsEnabled() const { return Post("VeskaPhp/DisableFortuneWheelTechnicalUpdate101125.php", {}); }

// Carries the fields of both GetOrSetRestoredSuperPrize and GetOrSetTimerStatus, under the same
// names, in a single request. A field renamed there has to be looked at here too.
Self::Reply Self::OpenFortuneWheel(int playerId, Text ourId, int getOrSet, Text restored, int isRunning,
                                   int isGetRunning) const {
  return Post("VeskaPhp/OpenFortuneWheel.php", {{"id", playerId},
                                                {"OurId", ourId},
                                                {"GetOrSet", getOrSet},
                                                {"RestoredString", restored},
                                                {"isTimeRunning", isRunning},
                                                {"isGet", isGetRunning}});
}

Self::Reply Self::NewSpinCount(int playerId, const Counters& counters) const {
  return PostWithCounters("VeskaPhp/PostSpinCountNew.php", {{"id", playerId}, {"OurId", DeviceId()}}, counters);
}

// Sends exactly what NewSpinCount sends; only the path tells the two apart.
Self::Reply Self::UpdateSpinCount(int playerId, const Counters& counters) const {
  return PostWithCounters("VeskaPhp/UpdateSpinCountNew.php", {{"id", playerId}, {"OurId", DeviceId()}}, counters);
}

Self::Reply Self::CheckPrice(int playerId, int price, Text emei) const {
  return Post("0211Php/PriceCheck.php", {{"id", playerId}, {"Price", price}, {"OurId", emei}});
}

// "Reklama" carries payOnAd as given. The wheel's own flag, payOnReklama, is 1 when emeralds
// replace the advert, not when the advert is watched.
Self::Reply Self::FortuneWheelSpin(int playerId, int price, Text emei, int payOnAd, const Counters& counters) const {
  return PostWithCounters("VeskaPhp/SpinFortuneWheel.php",
                          {{"id", playerId}, {"Price", price}, {"OurId", emei}, {"Reklama", payOnAd}}, counters);
}

Self::Reply Self::GetLastGift(int playerId) const {
  return Post("VeskaPhp/GetLastGiftNumber110424.php", {{"id", playerId}, {"OurId", DeviceId()}});
}

Self::Reply Self::SendLastGift(int playerId, int gift) const {
  return Post("VeskaPhp/PostLastGiftNumber110424.php",
              {{"id", playerId}, {"LastGiftNumber", gift}, {"OurId", DeviceId()}});
}

Self::Reply Self::GoToBrilliantShop(int playerId) const {
  return Post("VeskaPhp/PerehodShopIzumrudi.php", {{"id", playerId}});
}

Self::Reply Self::GetServerTime() const {
  engine::LogInfo("ServerTime.php");
  return Post("VeskaPhp/ServerTime.php", {});
}

// One path serves reading and writing, and isGet tells which. The date is sent either way, so a
// caller that only reads must still pass one.
Self::Reply Self::GetFortuneDateTime(int playerId, int timerDatePost, int isGet) const {
  return Post("VeskaPhp/CreateOrGetDateTimerFortune.php",
              {{"id", playerId}, {"timerDatePost", timerDatePost}, {"isGet", isGet}, {"OurId", DeviceId()}});
}

Self::Reply Self::GetOrSetTimerStatus(int playerId, int isRunning, int isGetRunning) const {
  return Post("VeskaPhp/SetOrGetTimeIsRunnigValue100424.php",
              {{"id", playerId}, {"isTimeRunning", isRunning}, {"isGet", isGetRunning}, {"OurId", DeviceId()}});
}

// Sends no counters, so the device has to reset its own count, as RestartFortuneWheel does.
Self::Reply Self::ResetSpicCount(int playerId) const {
  return Post("VeskaPhp/ResetSpinCountFromTimer100424.php", {{"id", playerId}, {"OurId", DeviceId()}});
}

Self::Reply Self::GetOrSetRestoredSuperPrize(int playerId, Text ourId, int getOrSet, Text restored) const {
  return Post("VeskaPhp/RestoredSuperPrize280425.php",
              {{"id", playerId}, {"OurId", ourId}, {"GetOrSet", getOrSet}, {"RestoredString", restored}});
}

// The key here is "RestoreString", while the requests for the record itself use "RestoredString".
// The two are easy to mix up.
Self::Reply Self::SetRestoreStatistic(int playerId, Text emei, Text email, Text restore) const {
  return Post("VeskaPhp/RestoreStatistic.php",
              {{"id", playerId}, {"OurId", emei}, {"email", email}, {"RestoreString", restore}});
}

// A request that times out is not sent again. A missing result becomes an empty string, so the
// caller cannot tell it from an empty reply. The player goes under "playerId" here, not "id".
Self::Reply Self::GetRewardsFromRestoreStat(int playerId) const {
  const auto flags = co_await _apiClient.RestRequest<std::string>(
      ApiRequest::Create("0211Php/fortuneWheel/getRewardsFromRestoreStat.php")
          .AddParam("playerId", playerId)
          .RetryOnTimeout(false)
          .Build());
  co_return flags.value_or("");
}

Self::Reply Self::CheckPromo(int playerId, Text code, Text emei) const {
  return Post("VeskaPhp/ProverkaPromoNew120925.php", {{"id", playerId}, {"Code", code}, {"OurId", emei}});
}

Self::Reply Self::GetClothes() const { return Post("VeskaPhp/GetThingsArrayNew.php", {}); }

Self::Reply Self::GetRandomGift(int playerId, Text emei, int payOnAd) const {
  return Post("VeskaPhp/NewRandomFortune11042.php", {{"id", playerId}, {"OurId", emei}, {"Reklama", payOnAd}});
}

Self::Reply Self::GetCurrencyReward(int playerId) const {
  return Post("VeskaPhp/GetBrilliantAndKeyRewardValueFromServer.php", {{"id", playerId}});
}

// Names neither a gift nor an amount; the server gets only the player and the device to go by.
Self::Reply Self::GetReward(int playerId, Text emei) const {
  return Post("0211Php/NewGetRewardPhp110424.php", {{"id", playerId}, {"OurId", emei}});
}

Self::Reply Self::GetFortuneDescription() const { return Post("VeskaPhp/GetFortuneDescription.php", {}); }

// All six arguments are plain integers, so two swapped ones still compile. Emeralds go out as
// "winIzumrudi" and keys as "winKluchi".
Self::Reply Self::SetFortuneStatistic(int playerId, int spinPrice, int giftNumber, int winBrilliants, int winKeys,
                                      int isBoughtSpin) const {
  return Post("VeskaPhp/FortuneStatistic.php", {{"id", playerId},
                                                {"spinPrice", spinPrice},
                                                {"giftNumber", giftNumber},
                                                {"winIzumrudi", winBrilliants},
                                                {"winKluchi", winKeys},
                                                {"isBoughtSpin", isBoughtSpin}});
}

}  // namespace game
