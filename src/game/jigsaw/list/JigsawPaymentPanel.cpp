/*
 * Sells access to one locked puzzle, either for brilliants or for a run of adverts. Init stores
 * the puzzle and its cool-down, fills the texts and connects the buttons, so it has to run before
 * anything else here is of use. Each purchase path shows the waiting dialog, awaits the service
 * and acts on the status it returns; an unlock runs the opener's callback, starts the puzzle and
 * closes the window. The cool-down lives in _time, which Init and ShowAd set, Tick counts down and
 * ShowAd checks before it asks for another advert.
 */
#include "game/jigsaw/list/JigsawPaymentPanel.h"

#include "engine/Engine.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/IL10nService.h"
#include "game/core/TimeUtils.h"
#include "game/jigsaw/service/JigsawService.h"
#include "game/jigsaw/service/PuzzleInfo.h"
#include "game/ui/dialogs/DialogService.h"
#include "game/ui/dialogs/WaitingDialog.h"

namespace game {

REGISTER_COMPONENT(JigsawPaymentPanel);

namespace {
// Tick takes 1 off _time per wait, so this must stay one second for _time to count seconds.
constexpr auto kTickInterval = 1s;
constexpr const char* kFailureTitle = "JigsawFailure";
}  // namespace

void JigsawPaymentPanel::Describe(engine::Schema<JigsawPaymentPanel>& schema) {
  using Self = JigsawPaymentPanel;
  schema.Field("payBrilliantsButton", &Self::_payBrilliantsButton).Required();
  schema.Field("showAdButton", &Self::_showAdButton).Required();
  schema.Field("closeButton", &Self::_closeButton).Required();
  schema.Field("jigsawName", &Self::_jigsawName).Required();
  schema.Field("brilliantsText", &Self::_brilliantsText).Required();
  schema.Field("adText", &Self::_adText).Required();
  schema.Field("adTimer", &Self::_adTimer).Required();
  schema.Field("icon", &Self::_icon).Required();
  schema.Field("advertOffer", &Self::_advertOffer);
  schema.Handler("Close", &Self::Close);
}

void JigsawPaymentPanel::Init(std::shared_ptr<PuzzleInfoObject> info, const JigsawProgress& progress,
                              std::function<void()> onActivateJigsaw) {
  _info = std::move(info);
  _puzzleId = _info->Id();
  _onActivateJigsaw = std::move(onActivateJigsaw);
  _time = progress.RemainingTime;
  if (_time >= 1) {
    StartTimer();
  } else {
    _adTimer->GetNode().SetActive(false);
  }
  FillTexts();
  // The listeners are added here, so a second Init would add them again and one press would start
  // two purchases.
  _payBrilliantsButton->onClick.Add(*this, [this] { PayBrilliants(); });
  _showAdButton->onClick.Add(*this, [this] { ShowAd(); });
  _closeButton->onClick.Add(*this, [this] { Close(); });
  _icon->sprite = _info->PuzzleTexture();
}

void JigsawPaymentPanel::Close() { GetNode().Destroy(); }

void JigsawPaymentPanel::OnDestroy() {
  StopTimer();
  // Any of the buttons may already be gone by now, hence the check.
  for (const auto& button : {_payBrilliantsButton, _showAdButton, _closeButton}) {
    if (button) button->onClick.Clear();
  }
}

std::string JigsawPaymentPanel::Text(const std::string& key) const {
  return _l10NService->TableMessage(LOCALIZATION_TABLE_NAME, key);
}

void JigsawPaymentPanel::ShowAlert(const char* titleKey, const char* textKey) {
  _dialogService->ShowAlert(Text(titleKey), Text(textKey));
}

// The message names both the price and the balance, and its wording depends on whether adverts
// remain an alternative for this puzzle.
void JigsawPaymentPanel::ShowTooFewEmeralds() {
  const std::string text = _l10NService->TableMessage(
      LOCALIZATION_TABLE_NAME,
      _jigsawService->OffersAdverts(_puzzleId) ? "JigsawNotEnoughBrilliants" : "JigsawNotEnoughBrilliantsNoAdverts",
      {{"price", std::to_string(_jigsawService->GetBrilliantPrice(_puzzleId))},
       {"balance", std::to_string(engine::Prefs().GetInt(JigsawService::BRILLIANT_SAVE_KEY))}});
  _dialogService->ShowAlert(Text("JigsawNotEnoughTitle"), text);
}

void JigsawPaymentPanel::FillTexts() {
  // The name's key is the puzzle id with the postfix: an id of "cat" looks up "catName".
  _jigsawName->SetText(Text(_puzzleId + NAME_POSTFIX));
  const bool offersAdverts = _jigsawService->OffersAdverts(_puzzleId);
  // The list is optional in the schema and may hold empty entries, which are skipped.
  for (const engine::Ref<engine::Node>& node : _advertOffer) {
    if (node) node->SetActive(offersAdverts);
  }
  _adText->SetText(_l10NService->TableMessage(LOCALIZATION_TABLE_NAME, "JigsawAdProgress",
                                              {{"adProgress", _jigsawService->GetRemainingAds(_puzzleId)}}));
  _brilliantsText->SetText(
      _l10NService->TableMessage(LOCALIZATION_TABLE_NAME, "JigsawBrilliantCost",
                                 {{"brilliants", std::to_string(_jigsawService->GetBrilliantPrice(_puzzleId))}}));
}

void JigsawPaymentPanel::StartTimer() {
  _adTimer->GetNode().SetActive(true);
  _timer = Restart(Tick());
}

void JigsawPaymentPanel::StopTimer() {
  // A countdown that ran to its end has already hidden the label in Tick.
  if (!_timer.IsRunning()) return;
  if (_adTimer) _adTimer->GetNode().SetActive(false);
  _timer.Stop();
}

// Shows the time, then lowers it and waits. From 2 the label reads 2, 1 and 0 a second apart, then
// is hidden as the routine ends with _time at -1, which ShowAd treats like 0: no cool-down.
engine::Routine JigsawPaymentPanel::Tick() {
  while (true) {
    _adTimer->SetText(TimeUtils::ConvertToMMSSTimerFormat(_time));
    if (_time < 1) {
      _adTimer->GetNode().SetActive(false);
      _time -= 1;
      co_return;
    }
    _time -= 1;
    co_await engine::Wait(kTickInterval);
  }
}

engine::Task<> JigsawPaymentPanel::PayBrilliants() {
  _waitingDialog->Show();
  try {
    switch (co_await _jigsawService->PayBrilliants(_puzzleId)) {
      case BuyJigsawStatus::SUCCESS:
        if (_onActivateJigsaw) _onActivateJigsaw();
        Close();
        _jigsawService->StartJigsawAsync(_puzzleId, ContinueJigsawType::REPLAY);
        break;
      case BuyJigsawStatus::NOT_ENOUGH_BRILLIANTS:
        ShowTooFewEmeralds();
        break;
      case BuyJigsawStatus::FAILED:
        ShowAlert(kFailureTitle, "JigsawBuyFailed");
        break;
    }
  } catch (const std::exception& failure) {
    // An exception gives the player the same alert as FAILED, but only this path logs the reason.
    engine::LogError("The purchase of puzzle {} failed: {}", _puzzleId, failure.what());
    ShowAlert(kFailureTitle, "JigsawBuyFailed");
  }
  _waitingDialog->Hide();
}

engine::Task<> JigsawPaymentPanel::ShowAd() {
  // A running cool-down ends the call here, before the waiting dialog appears or the service is
  // asked.
  if (_time > 0) co_return ShowAlert("JigsawHasTimerTitle", "JigsawAdHasTimer");
  _waitingDialog->Show();
  try {
    const AdJigsawResponse response = co_await _jigsawService->ShowAd(_puzzleId);
    switch (response.Status) {
      case AdJigsawStatus::ONE_MORE:
        // One advert fewer is needed now, so the texts are filled again.
        FillTexts();
        // A response without progress counts as no cool-down, so the next advert can be watched at
        // once.
        _time = response.JigsawProgress ? response.JigsawProgress->RemainingTime : 0;
        if (_time >= 1) {
          StartTimer();
        } else {
          _adTimer->GetNode().SetActive(false);
        }
        break;
      case AdJigsawStatus::LAST:
        if (_onActivateJigsaw) _onActivateJigsaw();
        _jigsawService->StartJigsawAsync(_puzzleId, ContinueJigsawType::CONTINUE);
        Close();
        break;
      case AdJigsawStatus::FAILED:
        ShowAlert(kFailureTitle, "JigsawFailedShowAd");
        break;
      // No alert and no change to the window: only the waiting dialog goes away.
      case AdJigsawStatus::IGNORE:
        break;
    }
  } catch (const std::exception&) {
    ShowAlert(kFailureTitle, "JigsawFailedShowAd");
  }
  _waitingDialog->Hide();
}

}  // namespace game
