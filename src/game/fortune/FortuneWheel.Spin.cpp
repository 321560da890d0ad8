/*
 * Carries one spin from the button press to the prize as a chain of coroutines: BeginSpin starts
 * Spin under Guarded, which checks with the server, settles the price, takes payment or shows an
 * advert, books the spin, turns the wheel and pays out. _isSpinning admits one spin at a time
 * until EndSpin clears it. _unbookedCharge holds emeralds taken for a spin that the server has not
 * confirmed; CallOffSpin and PlaceSpin give them back and zero it, so a charge is returned once.
 */
#include "game/fortune/FortuneWheel.h"
#include "engine/Engine.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Text.h"
#include "game/core/IL10nService.h"
#include "game/economy/NewBuyInShopResources.h"
#include "game/economy/ads/NewReklamaScript.h"
#include "game/fortune/FortuneSound.h"
#include "game/fortune/OpenFortuneWheelNew.h"
#include "game/fortune/PhpFortune.h"

namespace game {

using engine::Prefs;
using Self = FortuneWheel;

namespace {

constexpr const char* kPaidSpins = "_garantSpinNumbetCount";
constexpr auto kPauseBeforeReward = 1.95s;
constexpr float kFullTurn = 360;

void PlayFromStart(engine::Animator& animator) {
  // Enabled first, because RotateWheel switches the pointer's animator off after a spin.
  animator.SetEnabled(true);
  animator.Replay();
}

}  // namespace

void Self::DescribeSpin(engine::Schema<Self>& schema) {
  schema.Field("ruletka", &Self::ruletka).Required();
  schema.Field("rotateTime", &Self::_rotateTime);
  schema.Field("numberCircleRotate", &Self::_numberCircleRotate);
  schema.Field("curve", &Self::_curve);
  schema.Field("nakrutka", &Self::nakrutka);
  schema.Field("animator", &Self::animator).Required();
  schema.Field("animator1", &Self::animator1).Required();
  schema.Field("animator2", &Self::animator2).Required();
  schema.Field("animator3", &Self::animator3).Required();
  schema.Field("ukazatelAnimator", &Self::ukazatelAnimator).Required();
  schema.Field("garantAnimator", &Self::garantAnimator).Required();
  schema.Field("rewardWindow", &Self::_rewardWindow).Required();
  schema.Field("rewardWindowText", &Self::_rewardWindowText).Required();
  schema.Field("rewardWindowText2", &Self::_rewardWindowText2).Required();
  schema.Field("izumrudSpritePref", &Self::_izumrudSpritePref).Required();
  schema.Field("keySpritePref", &Self::_keySpritePref).Required();
  schema.Handler("StartWheel", &Self::StartWheel);
  schema.Handler("StartZaReklamuDvaMethod", &Self::StartZaReklamuDvaMethod);
  schema.Handler("HideRewardWindow", &Self::HideRewardWindow);
}

void Self::BeginSpin(int payInsteadOfAdvert) {
  // A second press during a spin ends here, before it can change payOnReklama.
  if (std::exchange(_isSpinning, true)) return;
  payOnReklama = payInsteadOfAdvert;
  EnableInteraction(false);
  SetInteractablePreviewButton(false);
  Guarded(Spin());
}

// The task is taken by value, so this coroutine owns the steps for as long as they run.
engine::Task<> Self::Guarded(engine::Task<> steps) {
  try {
    co_await steps;
  } catch (const std::exception& failure) {
    // The wheel may have gone while the steps were waiting, and nothing below may touch it then.
    if (IsDestroyed()) co_return;
    engine::LogError("The spin has failed: {}", failure.what());
    CallOffSpin();
    // The server may have booked a spin whose reply could not be read.
    Balances().GetBrillianti();
  }
}

engine::Task<> Self::Spin() {
  co_await phpScript->DisableFortuneWheel();
  if (openFortuneWheelNew->oshibkaSeti) co_return CallOffSpin();
  if (!openFortuneWheelNew->isDisableFortuneWheel) {
    // Nothing has been charged at this point, so there is nothing to give back.
    EndSpin();
    co_return ShowUpdatePanel();
  }
  if (!co_await RandomCreateGarantOrGetSpinCount()) co_return CallOffSpin();
  co_await BuyRotateWheel();
}

engine::Task<> Self::BuyRotateWheel() {
  // The day may have ended since the button was shown.
  const bool isSecondSpin = _numberOfSpin == wheel::kSpinsBeforeAdvert;
  if (!isSecondSpin) payOnReklama = 0;
  // Settled before the price check. A value of 1 in payOnReklama means paying emeralds in place of
  // the advert, and it counts for the second spin alone.
  price = payOnReklama == 1 ? wheel::kPriceInsteadOfAdvert : RuleSpinPrice();

  if (!co_await phpScript->PriceCheck()) co_return CallOffSpin();
  if (!isPriceCheck) {
    // Returns the controls first; the panel is then shown and the close button hidden, so that
    // CallOffSpin cannot undo either.
    CallOffSpin();
    nehvatkaIzumrudovPanel->SetActive(true);
    co_return _closeButton->SetActive(false);
  }
  // Branches off before the charge, so a spin by advert takes no emeralds.
  if (isSecondSpin && payOnReklama == 0) co_return co_await PayWithAdvert();

  // A negative amount takes emeralds away; the same call with a positive one gives them.
  Balances().KupitIzumrudiFortune(-price);
  UpdateUiValue();
  if (nakrutka != 0) co_return EndSpin();
  // Set before the waits that follow: if one of them throws, Guarded calls off the spin and the
  // price goes back to the player.
  _unbookedCharge = price;
  if (isSecondSpin) co_await _timerFortune->SetTimer();
  // Counted before the spin is placed, since CurrentCounters sends this number: with 3 paid spins
  // behind, the server is told 4.
  if (_numberOfSpin >= wheel::kSpinsBeforePaid) CountPaidSpin(_garantSpinNumbetCount + 1);
  co_await RotateWheel();
}

engine::Task<> Self::PayWithAdvert() {
  if (co_await openFortuneWheelNew->newReklama->ShowFortuneWheelAd()) {
    // Only a stored 0 is raised to 1; a missing key or a higher count is left alone.
    if (Prefs().HasKey(kPaidSpins) && Prefs().GetInt(kPaidSpins) == 0) CountPaidSpin(1);
    // The wheel is not turned on this path, and the spin stays marked as running because EndSpin
    // is not called.
    _adIsFinished = true;
    co_return;
  }
  engine::LogWarning("Ошибка рекламы.");
  co_await phpScript->GetLastGiftNumber();
  CallOffSpin();
}

void Self::CountPaidSpin(int count) {
  _garantSpinNumbetCount = count;
  Prefs().SetInt(kPaidSpins, count);
  Prefs().Save();
}

engine::Task<> Self::RotateWheel() {
  if (openFortuneWheelNew->oshibkaSeti) {
    CallOffSpin();
    co_return openFortuneWheelNew->HideRuletka();
  }
  // On refusal PlaceSpin has already returned the charge and zeroed it, so CallOffSpin adds
  // nothing to it.
  if (!co_await PlaceSpin()) co_return CallOffSpin();

  ShowSpinning();
  co_await phpScript->SetOrGetTimeIsRunnigValue(_timerFortune->timerIsRunning, PhpFortune::kSetTimer);
  // Fixed before the wheel turns and paid out after it stops.
  const std::optional<Award> award = GetNaryad();
  co_await TurnToSector();

  animator->SetController(animator3);
  if (award) {
    co_await LightEffectSuperPrize(*award);
  } else {
    co_await engine::Wait(kPauseBeforeReward);
  }
  animator->SetController(animator1);
  ukazatelAnimator->SetEnabled(false);
  PayOut(award);
  StartLightBlink();

  co_await phpScript->SetOrGetTimeIsRunnigValue(0, PhpFortune::kGetTimer);
  // The counters are gathered afresh, so they reflect the state after the payout.
  phpScript->UpdateSpinCountMethod(CurrentCounters());
  EndSpin();
}

engine::Task<bool> Self::PlaceSpin() {
  const bool wasAnswered = co_await phpScript->FortuneWheelSpin(CurrentCounters());
  // Being answered and being booked are separate results, and the booking alone decides whether
  // the charge is final.
  if (spinTransactionIsCompleted) {
    _unbookedCharge = 0;
    co_return true;
  }
  // Zeroed in the same step as the refund, so that no later path can pay it back again.
  Balances().KupitIzumrudiFortune(std::exchange(_unbookedCharge, 0));
  // Unanswered, the spin may have been booked after all; refused, the server counts the day's spins differently.
  Balances().GetBrillianti();
  if (wasAnswered) co_await phpScript->SetOrGetTimeIsRunnigValue(0, PhpFortune::kGetTimer);
  co_return false;
}

void Self::ShowSpinning() {
  ActiveButtons(false);
  // The choice to pay in place of the advert holds for one spin.
  payOnReklama = 0;
  // Tests the number before this spin and then counts it, so with none before it the guarantee
  // text and its animation are left alone.
  if (_numberOfSpin++ > 0) {
    garantTextUiHight->SetText(std::to_string(_garantSpinNumbetCount));
    PlayFromStart(*garantAnimator);
  }
  StopLightBlink();
  animator->SetController(animator2);
  PlayFromStart(*ukazatelAnimator);
}

engine::Task<> Self::TurnToSector() {
  // Brings the angle into -180 to 180, so that turns left over from earlier spins do not shorten
  // the way: 725 becomes 5.
  const float start = std::remainder(ruletka->Rotation().z, kFullTurn);
  // From 5, with a sector at 90 and 3 circles, the way is 90 + 1080 - 5 = 1165. The wheel then
  // ends at 1170, which is 90 again, provided that the curve ends at 1.
  const float way = wheel::slotAngle.at(_lastGiftNumber) + static_cast<float>(_numberCircleRotate) * kFullTurn - start;
  for (float elapsed = 0; elapsed < _rotateTime;) {
    co_await engine::NextFrame();
    elapsed += engine::DeltaTime();
    // The last frame can carry elapsed past _rotateTime, so the curve may be read slightly beyond
    // 1.
    ruletka->SetRotation({0, 0, start + way * _curve.At(elapsed / _rotateTime)});
  }
}

void Self::PayOut(const std::optional<Award>& award) {
  if (award) return ActiveVisualSuperPrize(*award);
  // Negative for an ordinary sector, which the test below relies on to keep such a number away
  // from slots.at. An exhausted slot falls through to the gift listed for its sector.
  const int slot = _lastGiftNumber - wheel::kFirstSlotSector;
  // A slot that counts as active with nothing left to win pays nothing.
  if (slot >= 0 && !slots.at(slot).standing.IsExhausted()) return ActiveButtons(true);
  GetReward(_GiftTypes.at(_lastGiftNumber), _giftValue.at(_lastGiftNumber));
}

void Self::GetReward(GiftType type, int rewardCount) {
  // Any type other than Izumrud is treated as keys.
  const bool isEmeralds = type == GiftType::Izumrud;
  fortuneSound->PlaySound(FortuneSound::kPrize);
  (isEmeralds ? _rewardWindowText : _rewardWindowText2)
      ->SetText(_l10nService->Message(isEmeralds ? "FortuneWonEmeralds" : "FortuneWonKeys",
                                      {{"0", std::to_string(rewardCount)}}));
  // Both sets are switched each time, because the window is reused and may still show the other
  // prize.
  _rewardWindowText->GetNode().SetActive(isEmeralds);
  _izumrudSpritePref->SetActive(isEmeralds);
  _rewardWindowText2->GetNode().SetActive(!isEmeralds);
  _keySpritePref->SetActive(!isEmeralds);
  _rewardWindow->SetActive(true);
  if (isEmeralds) {
    Balances().KupitIzumrudiFortune(rewardCount);
  } else {
    Balances().KupitKeysFortune(rewardCount);
  }
}

void Self::HideRewardWindow() const {
  _rewardWindow->SetActive(false);
  // After an ordinary prize the buttons come back here, when the window is closed, and not in
  // EndSpin.
  ActiveButtons(true);
}

void Self::CallOffSpin() {
  // Zero when nothing was charged, or when the charge was booked or already returned.
  if (_unbookedCharge != 0) Balances().KupitIzumrudiFortune(std::exchange(_unbookedCharge, 0));
  EndSpin();
  ActiveButtons(true);
}

// Releases the controls without touching the charge or calling ActiveButtons; a spin that is given
// up goes through CallOffSpin, which does both.
void Self::EndSpin() {
  _isSpinning = false;
  SetPrice();
  EnableInteraction(true);
  SetInteractablePreviewButton(true);
}

FortuneWheelEndpoint::Counters Self::CurrentCounters() const {
  // Slot 0 supplies the first guarantee and the wins of slot 8, slot 1 the second guarantee and
  // those of slot 9. Wins of 1, 0 and 2 are sent as "1:0:2".
  return {.currentSpinCount = _garantSpinNumbetCount,
          .garantSpinCount = slots[0].standing.garantSpinNumber,
          .garantSpinCount2 = slots[1].standing.garantSpinNumber,
          .userBoughtSpinCount = _boughtSpinCount,
          .winCountSlot8 = wheel::JoinNumbers(slots[0].standing.currentWins, ":"),
          .winCountSlot9 = wheel::JoinNumbers(slots[1].standing.currentWins, ":")};
}

}  // namespace game
