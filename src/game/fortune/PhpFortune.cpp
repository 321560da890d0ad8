/*
 * Sends the wheel's requests and writes the parsed replies into the screen, the opener or the
 * promo-code window. Most requests go through Ask, which turns an ApiException into an empty
 * answer and an error window. AskForWheel adds the check that the asking screen still exists, so
 * its callers may use `fortuneWheel` once they have tested the reply. Parsing happens outside
 * Ask's handler, so a malformed reply reaches the caller as an exception.
 */
#include "game/fortune/PhpFortune.h"

#include "engine/Engine.h"
#include "engine/platform/Preferences.h"
#include "game/core/Device.h"
#include "game/core/PreferenceKeys.h"
#include "game/economy/rewards/PromoCode.h"
#include "game/fortune/FortuneWheel.h"
#include "game/fortune/OpenFortuneWheelNew.h"
#include "game/fortune/RestoredSuperPrize.h"
#include "game/home/ScriptForShopBarFortuneWell.h"
#include "game/server/ApiException.h"

namespace game {

using Self = PhpFortune;

namespace {

// Values for the last argument of GetFortuneDateTime: store the given day, or read the stored one.
constexpr int kSetEndDay = 0;
constexpr int kGetEndDay = 1;

void Adopt(FortuneWheel& screen, wheel::DayStatus day) {
  screen._timerFortune->timerIsRunning = day.timerIsRunning;
  screen._numberOfSpin = day.spinsTaken;
}

// Replaces only the prizes; a slot's `standing` comes from CreateAndGetSpinCount and is kept.
void Adopt(FortuneWheel& screen, const wheel::PrizeLists& prizes) {
  for (int slot = 0; slot < wheel::kSlotCount; ++slot) screen.slots[slot].prizes = prizes[slot];
}

}  // namespace

REGISTER_COMPONENT(PhpFortune);

void Self::Describe(engine::Schema<Self>& schema) {
  schema.Handler("NewGetRewardMethod", &Self::NewGetRewardMethod);
  schema.Handler("GetBrilliantAndKeyRewardValueFromServerMethod", &Self::GetBrilliantAndKeyRewardValueFromServerMethod);
  schema.Handler("RandomGift", &Self::RandomGift);
  schema.Handler("GetThingsValueFromServer", &Self::GetThingsValueFromServer);
  schema.Handler("OshibkaSetiOpenFortuneWheel", &Self::OshibkaSetiOpenFortuneWheel);
}

void Self::OnCreate() { openFortune = GetNode().Get<OpenFortuneWheelNew>(); }

// Only ApiException becomes an empty answer; other exceptions pass through to the caller.
Self::Answer Self::Ask(Reply request) {
  try {
    co_return co_await request;
  } catch (const ApiException& failure) {
    engine::LogWarning("The fortune wheel got no answer: {}", failure.what());
  }
  // The opener may be gone when the failure arrives; then the log entry is all that remains of it.
  if (openFortune) openFortune->scriptForShop->ShowNetworkError();
  co_return std::nullopt;
}

Self::Answer Self::AskForWheel(Reply request) {
  // Held from before the wait, because `fortuneWheel` may refer to a newer screen by the time the
  // reply arrives. Testing `asker` drops a reply meant for a closed screen instead of writing it
  // into its successor. If there was no screen to begin with, the request is still awaited but its
  // answer is dropped.
  const engine::Ref<FortuneWheel> asker = fortuneWheel;
  const auto reply = co_await Ask(std::move(request));
  co_return asker ? reply : std::nullopt;
}

engine::Task<> Self::DisableFortuneWheel() {
  const auto reply = co_await Ask(Scripts().IsEnabled());
  // Written on success too, so a good answer clears an earlier failure. On failure
  // `isDisableFortuneWheel` keeps its last value.
  openFortune->oshibkaSeti = !reply;
  if (reply) {
    // Only the exact text "true" counts as on.
    openFortune->isDisableFortuneWheel = *reply == "true";
  } else {
    const auto bar = openFortune->scriptForShop;
    bar->Lastmethods = [bar] { bar->closeCanvasNetworkError(); };
  }
}

// Bypasses Ask, so a failure opens no error window. The reply's text is ignored: any answer at all
// clears the flag.
engine::Task<> Self::OshibkaSetiOpenFortuneWheel() {
  bool hasFailed = false;
  try {
    co_await Scripts().IsEnabled();
  } catch (const ApiException&) {
    hasFailed = true;
  }
  openFortune->oshibkaSeti = hasFailed;
}

Self::Done Self::OpenFortuneWheel() {
  const auto reply =
      co_await AskForWheel(Scripts().OpenFortuneWheel(PlayerId(), DeviceId(), kGetRecord, "1", 0, kGetTimer));
  if (!reply) co_return false;
  const wheel::OpenReply opening = wheel::ParseOpenReply(*reply);
  // The record is adopted first because its flags are parsed here and may throw; the sector,
  // prizes and day are then still untouched.
  openFortune->isTrueRestore = fortuneWheel->restored->Adopt(opening.restoredString);
  fortuneWheel->_lastGiftNumber = opening.lastSector;
  Adopt(*fortuneWheel, opening.prizes);
  Adopt(*fortuneWheel, opening.day);
  co_return true;
}

Self::Done Self::CreateAndGetSpinCount(Counters proposal) {
  const auto reply = co_await AskForWheel(Scripts().NewSpinCount(PlayerId(), proposal));
  if (!reply) co_return false;
  engine::LogInfo("{}", *reply);
  const wheel::CountersReply counters = wheel::ParseCounters(*reply);
  fortuneWheel->_garantSpinNumbetCount = counters.paidSpins;
  fortuneWheel->_boughtSpinCount = counters.boughtSpins;
  for (int slot = 0; slot < wheel::kSlotCount; ++slot) fortuneWheel->slots[slot].standing = counters.standings[slot];
  // The day can also turn through this reply, not just through the timer, which then has to be
  // reset.
  if (counters.isNewDay) fortuneWheel->_timerFortune->ResetTimer();
  co_return true;
}

Self::Done Self::PriceCheck() {
  // Cleared before the wait, so that an approval of an earlier price cannot stand for this one
  // while the request runs or after it fails. The method's own result says only that an answer
  // came: a refusal also yields true.
  fortuneWheel->isPriceCheck = false;
  const auto reply = co_await AskForWheel(Scripts().CheckPrice(PlayerId(), fortuneWheel->price, DeviceId()));
  if (reply) fortuneWheel->isPriceCheck = engine::ParseBool(*reply);
  co_return reply.has_value();
}

Self::Done Self::FortuneWheelSpin(Counters counters) {
  // Tells the caller whether the spin went through, which the result does not. It is set last,
  // after the price verdict and the sector have been stored.
  fortuneWheel->spinTransactionIsCompleted = false;
  const auto reply = co_await AskForWheel(
      Scripts().FortuneWheelSpin(PlayerId(), fortuneWheel->price, DeviceId(), fortuneWheel->payOnReklama, counters));
  if (!reply) co_return false;
  // A reply that holds no spin leaves the old verdict and sector in place and the flag false, yet
  // the method yields true, since the server did answer.
  if (const auto spin = wheel::ParseSpin(*reply)) {
    fortuneWheel->isPriceCheck = spin->isPriceCheck;
    fortuneWheel->_lastGiftNumber = spin->sector;
    fortuneWheel->spinTransactionIsCompleted = true;
  }
  co_return true;
}

// For requests whose whole reply is one sector number.
Self::Done Self::ReadSector(Reply request) {
  const auto reply = co_await AskForWheel(std::move(request));
  if (reply) fortuneWheel->_lastGiftNumber = engine::ParseInt(*reply);
  co_return reply.has_value();
}

Self::Done Self::GetLastGiftNumber() { return ReadSector(Scripts().GetLastGift(PlayerId())); }

Self::Done Self::RandomGift() {
  // Needs an open screen at the call itself: `payOnReklama` is read to build the request, before
  // AskForWheel can check anything. PriceCheck and FortuneWheelSpin need it likewise.
  return ReadSector(Scripts().GetRandomGift(PlayerId(), DeviceId(), fortuneWheel->payOnReklama));
}

Self::Done Self::SetOrGetTimeIsRunnigValue(int isRunning, int isGetRunning) {
  const auto reply = co_await AskForWheel(Scripts().GetOrSetTimerStatus(PlayerId(), isRunning, isGetRunning));
  // For any other `isGetRunning` the reply's text is ignored, and its arrival alone counts as
  // success.
  if (reply && isGetRunning == kGetTimer) Adopt(*fortuneWheel, wheel::ParseDayStatus(*reply));
  co_return reply.has_value();
}

Self::Done Self::CreateOrGetDateTimerFortune() {
  const auto reply = co_await AskForWheel(Scripts().GetFortuneDateTime(PlayerId(), 1, kGetEndDay));
  if (!reply) co_return false;
  const engine::Ref<TimerFortune> timer = fortuneWheel->_timerFortune;
  // Only an empty reply restarts the timer. A failed request has already returned above, so a lost
  // connection does not begin a new day's wait.
  if (reply->empty()) {
    co_await timer->SetTimer();
  } else {
    timer->whatDay = engine::ParseInt(*reply);
  }
  co_return true;
}

void Self::CreateOrGetDateTimerFortuneMethod(int endDay) {
  // The task is not awaited; a failure shows only through Ask's log entry and window.
  Ask(Scripts().GetFortuneDateTime(PlayerId(), endDay, kSetEndDay));
}

Self::Done Self::GetSetRestoredSuperPrize(int getOrSet, std::string restoredString) {
  const auto reply =
      co_await AskForWheel(Scripts().GetOrSetRestoredSuperPrize(PlayerId(), DeviceId(), getOrSet, restoredString));
  // Runs after a write as well as a read, so the server's reply replaces the screen's record in
  // both cases. It yields false when the request failed or the reply says that there is no record.
  co_return reply && fortuneWheel->restored->Adopt(*reply);
}

Self::Done Self::GetSetRestoredSuperPrizePromo(int getOrSet, std::string restoredString) {
  // Taken before the wait, so the reply goes to the window that asked or, if that has closed,
  // nowhere. Plain Ask suffices, as the record goes into the window's own copy and not into the
  // wheel's screen.
  const engine::Ref<PromoCode> window = openFortune->promoCode;
  const auto reply =
      co_await Ask(Scripts().GetOrSetRestoredSuperPrize(PlayerId(), DeviceId(), getOrSet, restoredString));
  co_return reply&& window && window->_restoredSuperPrize.Adopt(*reply);
}

engine::Task<> Self::proverkaPromoCode(std::string writeCode) {
  const engine::Ref<PromoCode> window = openFortune->promoCode;
  const auto reply = co_await Ask(Scripts().CheckPromo(PlayerId(), writeCode, DeviceId()));
  // The window is tested after the wait, so a verdict for a closed window is dropped.
  if (reply && window) co_await window->ActOnVerdict(*reply);
}

engine::Task<> Self::UpdateSpinCountMethod(Counters counters) {
  const auto reply = co_await Ask(Scripts().UpdateSpinCount(PlayerId(), counters));
  if (reply) co_return engine::LogInfo("{}", *reply);
  engine::LogError(" UpdateSpinCountNew");
}

void Self::ResetSpinCountFromTimerMethod() { Ask(Scripts().ResetSpicCount(PlayerId())); }

void Self::PerehodShopIzumrudiMethod() { Ask(Scripts().GoToBrilliantShop(PlayerId())); }

void Self::PostLastGiftNumberMethod(int garantGiftNumber) { Ask(Scripts().SendLastGift(PlayerId(), garantGiftNumber)); }

engine::Task<> Self::SetRestoreStatisticMethod(std::string restore) {
  // Without a stored email the default text itself is sent in its place.
  const std::string email = engine::Prefs().GetString(pref::kEmail, "email is empty");
  try {
    co_await Scripts().SetRestoreStatistic(PlayerId(), DeviceId(), email, restore);
  } catch (const ApiException&) {
    co_return;  // It is only a copy of the record, and not worth an error window.
  }
}

engine::Task<> Self::NewGetRewardMethod() {
  if (const auto reply = co_await Ask(Scripts().GetReward(PlayerId(), DeviceId()))) engine::LogInfo("{}", *reply);
}

engine::Task<> Self::GetBrilliantAndKeyRewardValueFromServerMethod() {
  const auto reply = co_await AskForWheel(Scripts().GetCurrencyReward(PlayerId()));
  if (!reply) co_return;
  // Trailing semicolons are cut so that they do not add an empty number: "5;10;" is parsed as
  // "5;10". If the reply is empty or nothing but semicolons, find_last_not_of returns npos, npos +
  // 1 wraps to 0, and an empty string is parsed.
  fortuneWheel->SetKeyAndBrillFromServer(wheel::ParseNumbers(reply->substr(0, reply->find_last_not_of(';') + 1), ";"));
}

engine::Task<> Self::GetThingsValueFromServer() {
  const auto reply = co_await AskForWheel(Scripts().GetClothes());
  if (!reply) co_return;
  engine::LogInfo("{}", *reply);
  // Parsed in full before Adopt runs, so a malformed list leaves the old prizes in place.
  Adopt(*fortuneWheel, wheel::ParsePrizeLists(*reply));
}

}  // namespace game
