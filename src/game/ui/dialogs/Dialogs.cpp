/*
 * Fills the dialogs with texts and wires their buttons. CloseOn is the shared way to close: it
 * gives a button a handler that runs an optional callback and then destroys the node, and
 * ConfirmDialog builds on the Init of ConfirmAlertDialog. The banner has no button and removes
 * itself by a timed coroutine, while the advert dialog wires its own cross in order to resolve a
 * completion.
 */
#include "game/ui/dialogs/Dialogs.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/IL10nService.h"

namespace game {

REGISTER_COMPONENT(AlertDialog);
REGISTER_COMPONENT(ConfirmAlertDialog);
REGISTER_COMPONENT(ConfirmDialog);
REGISTER_COMPONENT(AdWaitingDialog);
REGISTER_COMPONENT(NoticeBanner);

namespace {
constexpr auto kBannerReadingTime = 5s;
}  // namespace

void Dialog::Describe(engine::Schema<Dialog>& schema) {
  schema.Field("titleText", &Dialog::_titleText).Required();
  schema.Field("infoText", &Dialog::_infoText).Required();
  schema.Field("closeButton", &Dialog::_closeButton);
}

void Dialog::ShowTexts(const std::string& title, const std::string& info) const {
  _titleText->SetText(title);
  _infoText->SetText(info);
}

void Dialog::CloseOn(const engine::Ref<engine::Button>& button, Callback callback) {
  // Holds a reference to the node rather than the dialog itself, since the callback may remove the
  // dialog before Destroy is reached.
  button->onClick.Add(*this, [node = engine::Ref<engine::Node>(GetNode()), callback = std::move(callback)] {
    if (callback) callback();
    engine::Destroy(node);
  });
}

void AlertDialog::Init(const std::string& title, const std::string& info, Callback onClose) {
  ShowTexts(title, info);
  CloseOn(_closeButton, std::move(onClose));
}

void ConfirmAlertDialog::Describe(engine::Schema<ConfirmAlertDialog>& schema) {
  schema.Extends<Dialog>();
  schema.Field("confirmText", &ConfirmAlertDialog::_confirmText).Required();
  schema.Field("confirmButton", &ConfirmAlertDialog::_confirmButton).Required();
  schema.Field("rejectButton", &ConfirmAlertDialog::_rejectButton).Required();
}

void ConfirmAlertDialog::Init(const std::string& title, const std::string& info, const std::string& confirmText,
                              Callback onConfirm, Callback onReject) {
  ShowTexts(title, info);
  _confirmText->SetText(confirmText);
  CloseOn(_confirmButton, std::move(onConfirm));
  CloseOn(_rejectButton, std::move(onReject));
}

void ConfirmDialog::Describe(engine::Schema<ConfirmDialog>& schema) {
  schema.Extends<ConfirmAlertDialog>();
  schema.Field("rejectText", &ConfirmDialog::_rejectText).Required();
}

void ConfirmDialog::Init(const std::string& title, const std::string& info, const std::string& confirmText,
                         const std::string& rejectText, Callback onConfirm, Callback onReject, bool showClose) {
  ConfirmAlertDialog::Init(title, info, confirmText, std::move(onConfirm), std::move(onReject));
  _rejectText->SetText(rejectText);
  // The cross is wired below whether or not it shows.
  _closeButton->GetNode().SetActive(showClose);
  CloseOn(_closeButton, {});
}

void NoticeBanner::Describe(engine::Schema<NoticeBanner>& schema) {
  schema.Field("text", &NoticeBanner::_text).Required();
  schema.Field("animator", &NoticeBanner::_animator).Required();
  schema.Field("hide", &NoticeBanner::_hide).Required();
}

void NoticeBanner::Init(const std::string& text, std::function<void()> onTold) {
  _text->SetText(text);
  HideLater(std::move(onTold));
}

// Takes the callback by value: the coroutine goes on after Init has returned, when a reference to
// its argument would dangle.
engine::Routine NoticeBanner::HideLater(std::function<void()> onTold) {
  // The hiding animation comes on top of this time.
  co_await engine::Wait(kBannerReadingTime);
  co_await _animator->PlayAndWait(_hide);
  engine::Destroy(engine::Ref<engine::Node>(GetNode()));
  // No wait separates this from the Destroy, so ShowNoticesInTurn finds its flag set when it sees
  // the banner doomed.
  if (onTold) onTold();
}

void AdWaitingDialog::Init(engine::Completion<AdWaitingDialogStatus> adWaitingCompleteSource) {
  _titleText->SetText(_translator->Message("adWaitingTitle"));
  _closeButton->onClick.Add(*this, [this, source = std::move(adWaitingCompleteSource)] {
    // The node is doomed before the completion resolves, so code that waits for CLOSED finds the
    // dialog already closing.
    GetNode().Destroy();
    source.Resolve(AdWaitingDialogStatus::CLOSED);
  });
}

// Init sets just the title, so the description keeps the template's text until the first call. Try
// 2 of 5 passes the strings "2" and "5" to the translated message.
void AdWaitingDialog::UpdateDescription(int tryCount, int maxTryCount) {
  _infoText->SetText(_translator->Message(
      "adWaitingDescription", {{"tryCount", std::to_string(tryCount)}, {"maxTryCount", std::to_string(maxTryCount)}}));
}

}  // namespace game
