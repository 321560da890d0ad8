#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "game/ui/dialogs/AdWaitingDialogStatus.h"

namespace engine {
class Container;
class Node;
}  // namespace engine

namespace game {

class AdWaitingDialog;

/// Shows modal dialogs over the active scene, which owns them. Texts are already localised, and any callback may be
/// empty. A button runs its callback and then removes its dialog; if the callback throws, the dialog stays.
class DialogService : public std::enable_shared_from_this<DialogService> {
 public:
  using Callback = std::function<void()>;

  void ShowAlert(const std::string& title, const std::string& info, Callback onClick = {});
  /// Its cross rejects.
  void ShowConfirmAlert(const std::string& title, const std::string& info, const std::string& confirmText,
                        Callback onConfirm, Callback onReject = {});
  /// Its cross, if shown, runs neither callback.
  void ShowDialog(const std::string& title, const std::string& info, const std::string& confirmText,
                  const std::string& rejectText, Callback onConfirm, Callback onReject, bool showClose);
  /// Tells something in passing, at the top of every screen, for a few seconds; it takes no taps. One shows at a time,
  /// and none while a window is open, which would be covered or contradicted: the others wait their turn, and one
  /// that a window cuts short comes back after it. `stillTrue`, when given, is asked again as its turn comes.
  void ShowNotice(std::string text, std::function<bool()> stillTrue = {});
  /// Closing it completes the source with `CLOSED`, unless that is complete already.
  engine::Ref<AdWaitingDialog> ShowAdWaitingDialog(engine::Completion<AdWaitingDialogStatus> adWaitingCompleteSource);

  /// Each removes the newest dialog of its kind, if there is one.
  void HideAlert();
  void HideConfirmAlert();
  void HideConfirmDialog();
  void HideAdWaitingDialog();

 private:
  using Stack = std::vector<engine::Ref<engine::Node>>;
  struct Notice {
    std::string text;
    std::function<bool()> stillTrue;
  };

  engine::Task<> ShowNoticesInTurn();

  Stack _alertStack;
  Stack _confirmAlertStack;
  Stack _confirmDialogStack;
  engine::Ref<engine::Node> _adDialog;
  /// The next first.
  std::deque<Notice> _notices;
  bool _isShowingNotices = false;
};

struct DialogServiceInstaller {
  static void InstallBindings(engine::Container& container);
};

}  // namespace game
