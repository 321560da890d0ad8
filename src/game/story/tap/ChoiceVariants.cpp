/*
 * Puts a condition on a choice: a price, a stat or a rewarded advert. Show copies the controller
 * and the choice number from the plain button, then calls ReadTerms, which reads the terms the
 * controller holds at that moment, so they must be set before Show. When the condition is met, the
 * tap ends in a controller call with numChoise. The paid and the advert variants lock the choices
 * while they wait for an answer, and unlock them if it is negative.
 */
#include "game/story/tap/ChoiceVariants.h"

#include "engine/Engine.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/IGameLogger.h"
#include "game/core/IL10nService.h"
#include "game/core/PreferenceKeys.h"
#include "game/economy/reclamaInGame.h"
#include "game/progress/ProgressService.h"
#include "game/progress/SaveLoadService.h"
#include "game/story/controller/MessageContructor.h"
#include "game/story/controller/MyInk.h"
#include "game/story/tap/BtnChoiseConstructor.h"
#include "game/story/tap/ButtonForInk.h"
#include "game/story/tap/TurnOnOffTapMouseConstructor.h"
#include "game/ui/dialogs/DialogService.h"
#include "game/ui/dialogs/Messages.h"
#include "game/ui/dialogs/WaitingDialog.h"
#include "game/wardrobe/engine/InventoryScrypt.h"

namespace game {
namespace {
constexpr auto kPauseAfterPayment = 0.3s;
}

REGISTER_COMPONENT(GetTextPlatnii);
REGISTER_COMPONENT(BtnStat);
REGISTER_COMPONENT(BtnReklama);

void ChoiceVariant::Show(ButtonForInk& button) {
  inkScript = button.inkScript;
  numChoise = button.nomer;
  // Priced, stat and advert buttons all go into this one list, whatever the variant.
  inkScript->platnieKnopki.push_back(GetNode().Get<engine::Button>());
  ReadTerms();
}

void ChoiceVariant::LockChoices(bool locked) const { inkScript->BtnChoiseConstructor->SetLocked(locked); }

void GetTextPlatnii::Describe(engine::Schema<GetTextPlatnii>& schema) {
  schema.Field("CenaVibora", &GetTextPlatnii::CenaVibora).Required();
  schema.Field("ownedMark", &GetTextPlatnii::_ownedMark).Required();
  schema.Handler("VbratOtvetPlatnii", &GetTextPlatnii::VbratOtvetPlatnii);
}

void GetTextPlatnii::ReadTerms() {
  inkScript->vklucheniPlatnie = true;
  numberOfChoise = inkScript->numberOfChoise;
  // An id of 0 counts as not given, and the id then comes from the fallback variable. It must be
  // settled before the lookup below, which uses it as the key.
  if (numberOfChoise == 0) numberOfChoise = inkScript->Vars().Int(InkVar::kFallbackPaidId);
  _isBought = _progressService->GetStoryDataInfo(inkScript->LVL).Data->PaidChoices.contains(numberOfChoise);
  engine::LogInfo("BoolEstNetTakoeZnachenieKnopki:{}", _isBought);

  // Either reason makes the price 0, hides the label and shows the mark. A price of 30 on a choice
  // already bought becomes 0; a negative price is raised to 0 but keeps its label.
  const bool isFree = _isBought || inkScript->inventoryScrypt->isFreeChoise;
  FromCenaVibora = isFree ? 0 : std::max(inkScript->CenaVibora, 0);
  CenaVibora->SetText(std::to_string(FromCenaVibora));
  CenaVibora->GetNode().SetActive(!isFree);
  _ownedMark->SetActive(isFree);
}

engine::Task<> GetTextPlatnii::VbratOtvetPlatnii() {
  // The stored balance is read again on the tap, so the test doesn't rely on what the controller
  // held when the button was shown. A balance equal to the price is enough: 30 against 30 passes.
  inkScript->briliant = engine::Prefs().GetInt(pref::kEmeralds);
  inkScript->PeredatZnacheniyaBriliantovAndKluchey();
  if (inkScript->briliant < FromCenaVibora) co_return inkScript->messageContructor->NotEnoughEmeralds();

  LockChoices(true);
  // A choice that is free only through the inventory flag still comes through here with a price of
  // 0, so its id is recorded as well.
  if (!_isBought) {
    if (!co_await RecordPurchase()) {
      const auto [title, description] = PurchaseFailureTexts(*_l10NService);
      _dialogService->ShowAlert(title, description);
      co_return LockChoices(false);
    }
    inkScript->briliant -= FromCenaVibora;
    inkScript->SaveBriliant();
  }
  // The lock taken above is still held during this pause, and this path doesn't release it.
  co_await engine::Wait(kPauseAfterPayment);
  inkScript->BtnChoisePlatnii(numChoise);
}

engine::Task<bool> GetTextPlatnii::RecordPurchase() {
  const int story = inkScript->LVL;
  _logger->Info(fmt::format("[Платный выбор] история={} выбор={} стоимость={}", story, numberOfChoise, FromCenaVibora),
                {{"storyId", story}, {"choiceId", numberOfChoise}, {"cost", FromCenaVibora}});
  // The id goes in before UpdateStory, so that the story data already holds it when the update
  // starts.
  _progressService->GetStoryDataInfo(story).Data->PaidChoices.insert(numberOfChoise);
  _waitingDialog->Show();
  _saveLoadService->DisableSave();
  // Stays false when UpdateStory throws, so an error and a refusal end alike: the id is taken out
  // again and the caller shows the alert. Catching the error here also lets the steps below turn
  // saving back on and hide the waiting dialog.
  bool isAccepted = false;
  try {
    isAccepted = co_await _progressService->UpdateStory(story);
  } catch (const std::exception& error) {
    engine::LogError("The paid choice could not be stored: {}", error.what());
  }
  // Left in place, the id would reach the server with the next save and make the choice free.
  if (!isAccepted) _progressService->GetStoryDataInfo(story).Data->PaidChoices.erase(numberOfChoise);
  _saveLoadService->MarkStoryDirty(story);
  _saveLoadService->EnableSave();
  _waitingDialog->Hide();
  co_return isAccepted;
}

void BtnStat::Describe(engine::Schema<BtnStat>& schema) {
  schema.Field("KolvoStat", &BtnStat::KolvoStat).Required();
  schema.Field("imgStat", &BtnStat::imgStat).Required();
  schema.Field("spriteStat", &BtnStat::spriteStat);
  schema.Field("fromInkStat", &BtnStat::fromInkStat);
  schema.Field("lockedMark", &BtnStat::_lockedMark);
  schema.Handler("ViborotvetStat", &BtnStat::ViborotvetStat);
}

void BtnStat::ReadTerms() {
  inkScript->vklucheniStati = true;
  numstat = inkScript->numStatsprite;
  _required = inkScript->ColvoStat;
  KolvoStat->SetText(std::to_string(_required));
  // A stat number without an icon leaves the image as it was.
  if (const auto icon = spriteStat.find(numstat); icon != spriteStat.end()) imgStat->sprite = icon->second;
  if (_lockedMark) _lockedMark->SetActive(!IsOpen());
}

// A stat number with no ink variable counts as closed. With 5 required, a value of 5 opens the
// choice and 4 doesn't.
bool BtnStat::IsOpen() const {
  const auto variable = fromInkStat.find(numstat);
  return variable != fromInkStat.end() && inkScript->Vars().Int(variable->second) >= _required;
}

void BtnStat::ViborotvetStat() {
  // The variable is read again on the tap, so the decision doesn't depend on the mark set in
  // ReadTerms.
  if (IsOpen()) return inkScript->BtnChoiseStat(numChoise);
  inkScript->messageContructor->NotEnoughStats();
  inkScript->EnableMouseTap->TurnOffTap();
}

void BtnReklama::Describe(engine::Schema<BtnReklama>& schema) {
  schema.Handler("otkritReklamu", &BtnReklama::otkritReklamu);
}

// Raises the same controller flag as a stat choice, and has no terms of its own to display.
void BtnReklama::ReadTerms() { inkScript->vklucheniStati = true; }

void BtnReklama::otkritReklamu() {
  const auto adverts = inkScript->GetNode().Get<reclamaInGame>();
  adverts->adType = AdType::CHOICE_BUTTON;
  // The advert answers through this pointer, by ViborotvetStat or vkluchitBtn, so it is set before
  // the advert is started.
  adverts->btnReklama = this;
  LockChoices(true);
  adverts->UserChoseToWatchBtnViborReklama();
}

void BtnReklama::ViborotvetStat() {
  inkScript->vkluchitBtnReklama = false;
  inkScript->vklucheniReklama = true;
  inkScript->BtnChoiseReklama(numChoise);
}

void BtnReklama::vkluchitBtn() { LockChoices(false); }

}  // namespace game
