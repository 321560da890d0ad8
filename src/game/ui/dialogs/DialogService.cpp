/*
 * Creates dialogs from built-in templates, hands them their texts and callbacks, and keeps
 * references so that they can be hidden from outside. The three confirm and alert kinds have a
 * stack each, pruned only when it is next used, since dialogs close themselves without telling the
 * service. Notices instead pass through a queue that a single coroutine empties, giving way to
 * windows. The advert dialog has one reference.
 */
#include "game/ui/dialogs/DialogService.h"

#include "engine/Engine.h"
#include "engine/assets/AssetLibrary.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/dialogs/TopWindow.h"

namespace game {
namespace {

constexpr const char* kAlertTemplate = "UI/Dialogs/pfAlert";
constexpr const char* kConfirmAlertTemplate = "UI/Dialogs/pfConfirmAlert";
constexpr const char* kConfirmDialogTemplate = "UI/Dialogs/pfConfirmDialog";
constexpr const char* kAdWaitingTemplate = "UI/Dialogs/pfWaitingAd";
constexpr const char* kNoticeTemplate = "UI/Dialogs/pfNotice";

using Stack = std::vector<engine::Ref<engine::Node>>;

/// The dialog becomes the last node of the scene, and so is drawn over the older ones.
template <class Kind>
Kind& Create(const std::string& address) {
  const auto original = engine::Library().BuiltIn<engine::Template>(address);
  if (!original) throw std::runtime_error("the dialog template \"" + address + "\" is missing");
  return *engine::Instantiate(original)->Get<Kind>();
}

/// A dialog that was pressed, or went with its scene, leaves its stack here.
void DropClosed(Stack& stack) {
  // A doomed node still exists but is already on its way out; counting it as closed lets two Hide
  // calls in a row remove two dialogs.
  std::erase_if(stack, [](const engine::Ref<engine::Node>& dialog) { return !dialog || dialog->IsDoomed(); });
}

template <class Kind>
Kind& Push(Stack& stack, const std::string& address) {
  // Created first: if the template is missing, the throw leaves the stack as it was.
  Kind& dialog = Create<Kind>(address);
  DropClosed(stack);
  stack.emplace_back(dialog.GetNode());
  return dialog;
}

void HideNewest(Stack& stack) {
  DropClosed(stack);
  if (!stack.empty()) stack.back()->Destroy();
}

}  // namespace

void DialogService::ShowAlert(const std::string& title, const std::string& info, Callback onClick) {
  Push<AlertDialog>(_alertStack, kAlertTemplate).Init(title, info, std::move(onClick));
}

void DialogService::ShowNotice(std::string text, std::function<bool()> stillTrue) {
  _notices.push_back({std::move(text), std::move(stillTrue)});
  // The exchange sets the flag and tells whether it was set before: the first notice starts the
  // loop, and later ones only join the queue.
  if (!std::exchange(_isShowingNotices, true)) ShowNoticesInTurn();
}

engine::Task<> DialogService::ShowNoticesInTurn() {
  while (!_notices.empty()) {
    co_await engine::WaitUntil([] { return !TopWindow::IsAnyOpen(); });
    Notice notice = std::move(_notices.front());
    _notices.pop_front();
    if (notice.stillTrue && !notice.stillTrue()) continue;
    // Shared with the banner's callback, which sets it only after a full showing.
    const auto isTold = std::make_shared<bool>(false);
    NoticeBanner& banner = Create<NoticeBanner>(kNoticeTemplate);
    banner.Init(notice.text, [isTold] { *isTold = true; });
    const engine::Ref<engine::Node> shown(banner.GetNode());
    // Three things end the wait: the banner has gone, is going, or a window has opened. In the
    // last case the banner is still up, and the Destroy below removes it.
    co_await engine::WaitUntil([shown] { return !shown || shown->IsDoomed() || TopWindow::IsAnyOpen(); });
    engine::Destroy(shown);
    // A window, or the end of its scene, cut it short: it has its turn again.
    if (!*isTold) _notices.push_front(std::move(notice));
  }
  // Reached with an empty queue, so the next ShowNotice starts a new loop.
  _isShowingNotices = false;
}

void DialogService::ShowConfirmAlert(const std::string& title, const std::string& info, const std::string& confirmText,
                                     Callback onConfirm, Callback onReject) {
  Push<ConfirmAlertDialog>(_confirmAlertStack, kConfirmAlertTemplate)
      .Init(title, info, confirmText, std::move(onConfirm), std::move(onReject));
}

void DialogService::ShowDialog(const std::string& title, const std::string& info, const std::string& confirmText,
                               const std::string& rejectText, Callback onConfirm, Callback onReject, bool showClose) {
  Push<ConfirmDialog>(_confirmDialogStack, kConfirmDialogTemplate)
      .Init(title, info, confirmText, rejectText, std::move(onConfirm), std::move(onReject), showClose);
}

engine::Ref<AdWaitingDialog> DialogService::ShowAdWaitingDialog(
    engine::Completion<AdWaitingDialogStatus> adWaitingCompleteSource) {
  auto& dialog = Create<AdWaitingDialog>(kAdWaitingTemplate);
  dialog.Init(std::move(adWaitingCompleteSource));
  // Just the latest one is kept, so HideAdWaitingDialog does not reach an earlier one.
  _adDialog = dialog.GetNode();
  return dialog;
}

void DialogService::HideAlert() { HideNewest(_alertStack); }
void DialogService::HideConfirmAlert() { HideNewest(_confirmAlertStack); }
void DialogService::HideConfirmDialog() { HideNewest(_confirmDialogStack); }
void DialogService::HideAdWaitingDialog() { engine::Destroy(_adDialog); }

void DialogServiceInstaller::InstallBindings(engine::Container& container) { container.Bind<DialogService>(); }

}  // namespace game
