/*
 * Runs the wheel's screen around the spin: what is visible, which buttons can be tapped, what the
 * next spin costs and how the screen opens and closes. Nearly all of it is derived from
 * _numberOfSpin, _lastGiftNumber and the timer's state, so these have to be up to date before the
 * methods that display them are called. The emerald balance is reached through the opener, which
 * must have set openFortuneWheelNew by then.
 */
#include "game/fortune/FortuneWheel.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/loading/ConfigService.h"
#include "game/economy/NewBuyInShopResources.h"
#include "game/fortune/FortuneSound.h"
#include "game/fortune/OpenFortuneWheelNew.h"
#include "game/fortune/PhpFortune.h"
#include "game/home/ScriptForShopBarFortuneWell.h"
#include "game/progress/ProgressService.h"

namespace game {

using Self = FortuneWheel;

REGISTER_COMPONENT(FortuneWheel);

void Self::Describe(engine::Schema<Self>& schema) {
  schema.Field("giftTypes", &Self::_GiftTypes);
  schema.Field("giftValue", &Self::_giftValue);
  schema.Field("rewardValuesText", &Self::rewardValuesText);
  schema.Field("ruletkaObject", &Self::ruletkaObject).Required();
  schema.Field("fortuneWheelIsUpdatePanel", &Self::fortuneWheelIsUpdatePanel).Required();
  schema.Field("restartGamePanel", &Self::restartGamePanel).Required();
  schema.Field("nehvatkaIzumrudovPanel", &Self::nehvatkaIzumrudovPanel).Required();
  schema.Field("closeButton", &Self::_closeButton).Required();
  schema.Field("spinFree", &Self::spinFree).Required();
  schema.Field("spinAd", &Self::spinAd).Required();
  schema.Field("spinAdIzumrudi", &Self::spinAdIzumrudi).Required();
  schema.Field("spinIzumrudi", &Self::spinIzumrudi).Required();
  schema.Field("priceText", &Self::priceText).Required();
  schema.Field("timerFortune", &Self::_timerFortune).Required();
  schema.Field("TimerObject", &Self::TimerObject).Required();
  schema.Field("timerText", &Self::_timerText).Required();
  schema.Field("fortuneSound", &Self::fortuneSound).Required();
  schema.Field("ukazatelSound", &Self::ukazatelSound).Required();
  schema.Handler("HideRuletka", &Self::HideRuletka);
  schema.Handler("OpenShopIzumrud", &Self::OpenShopIzumrud);
  schema.Handler("CloseShopIzumrud", &Self::CloseShopIzumrud);
  // The fields of the spin and of the super prizes join the same schema, so their names must not
  // clash with those above.
  DescribeSpin(schema);
  DescribeSuperPrizes(schema);
}

void Self::OnCreate() {
  ukazatelAnimator->SetEnabled(false);
  garantAnimator->SetEnabled(false);
  animator->SetController(animator1);
  SetKeyAndBrillUi();
  ActiveButtons(true);
}

void Self::OnFrame() {
  // Only the change from off to on plays the sound. Frames that read off, on, on, off, on play it
  // twice.
  const bool wasOn = std::exchange(_isUkazatelSoundOn, ukazatelSound->isUkazatelSound);
  if (_isUkazatelSoundOn && !wasOn) fortuneSound->PlaySound(FortuneSound::kPointer);
}

NewBuyInShopResources& Self::Balances() const { return *openFortuneWheelNew->scriptForShop->newBuyInShopResources; }

void Self::UpdateUiValue() const { Balances().PlashkaBriliantFortune(); }

void Self::ShowWheel() {
  // Angle, price and counter are set before the wheel is switched on, so it does not appear with
  // old values.
  SetWheelAngle();
  SetPrice();
  ShowGuaranteeCounter();
  ruletkaObject->SetActive(true);
  StartLightBlink();
}

void Self::ShowUpdatePanel() const {
  ruletkaObject->SetActive(false);
  fortuneWheelIsUpdatePanel->SetActive(true);
}

engine::Task<bool> Self::MustReloadApp() {
  // Any difference counts, not just a higher number, so going back to an earlier version asks for
  // a restart too.
  co_return co_await _configService->ReloadFortuneWheelVersion() != _progressService->FortuneWheelVersion;
}

engine::Task<bool> Self::CheckUpdateArrayThing() {
  const bool isOutdated = co_await MustReloadApp();
  restartGamePanel->SetActive(isOutdated);
  co_return !isOutdated;
}

void Self::HideRuletka() {
  // A tap during a spin is dropped, not kept for later.
  if (_isSpinning) return;
  Balances().isActiveZaciklivanieGetEmerraldsyAndKeys = true;
  Balances().GetBrillianti();
  openFortuneWheelNew->HideRuletka();
}

void Self::SetKeyAndBrillUi() const {
  for (int sector = 0; sector < wheel::kSectorCount; ++sector) {
    rewardValuesText[sector]->SetText(std::to_string(_giftValue[sector]));
  }
}

void Self::SetKeyAndBrillFromServer(const std::vector<int>& value) const {
  // Only the length is checked, and a list that is too short throws. The texts are then written
  // from _giftValue again, whatever the list holds.
  if (std::ssize(value) < 2 * wheel::kSectorCount) throw std::invalid_argument("each sector needs two amounts");
  SetKeyAndBrillUi();
}

void Self::SetWheelAngle() const {
  // A number outside the sectors, such as -1, leaves the wheel at angle 0 and keeps the table from
  // being read out of range.
  const bool isSector = _lastGiftNumber >= 0 && _lastGiftNumber < wheel::kSectorCount;
  ruletka->SetRotation({0, 0, isSector ? wheel::slotAngle[_lastGiftNumber] : 0});
}

void Self::SetPrice() {
  price = RuleSpinPrice();
  priceText->SetText(std::to_string(price));
  ShowPriceUi();
}

// Works from _numberOfSpin and not from the stored price, so it can be called right after the
// count changes. The free and advert buttons need an exact count, while the paid one shows
// whenever the next spin costs something.
void Self::ShowPriceUi() const {
  spinFree->SetActive(_numberOfSpin == 0);
  spinAd->SetActive(_numberOfSpin == wheel::kSpinsBeforeAdvert);
  spinAdIzumrudi->SetActive(_numberOfSpin == wheel::kSpinsBeforeAdvert);
  spinIzumrudi->SetActive(RuleSpinPrice() > 0);
}

void Self::ActiveButtons(bool isActive) const {
  _closeButton->SetActive(isActive);
  // Hiding takes everything away at once. Showing has to work out again which spin button fits,
  // and brings the timer back only while it runs.
  if (!isActive) {
    for (const NodeRef& control : {spinFree, spinAd, spinAdIzumrudi, spinIzumrudi, TimerObject})
      control->SetActive(false);
    return;
  }
  ShowPriceUi();
  SetInteractablePreviewButton(true);
  if (_timerFortune->timerIsRunning == 1) ActiveTimerUi();
}

void Self::EnableInteraction(bool isActive) const {
  for (const NodeRef& button : {spinFree, spinAd, spinAdIzumrudi, spinIzumrudi}) {
    button->Get<engine::Button>()->SetInteractable(isActive);
  }
}

void Self::RestartFortuneWheel() {
  // The count is reset before ShowPriceUi reads it, which brings the free button back. Paid spins
  // stay counted, so progress toward the guarantees outlasts the day.
  _numberOfSpin = 0;
  TimerObject->SetActive(false);
  ShowPriceUi();
  phpScript->ResetSpinCountFromTimerMethod();
}

void Self::OpenShopIzumrud() const {
  Balances().EmeraldsSwitchButton->Click();
  phpScript->PerehodShopIzumrudiMethod();
  CloseShopIzumrud();
}

// Closes only the panel about missing emeralds, and gives back the button that closes the wheel.
void Self::CloseShopIzumrud() const {
  nehvatkaIzumrudovPanel->SetActive(false);
  _closeButton->SetActive(true);
}

}  // namespace game
