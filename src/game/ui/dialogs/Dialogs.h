#pragma once

#include <functional>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "game/ui/dialogs/AdWaitingDialogStatus.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

/// The components of the dialog templates. Only `DialogService` creates and initialises them.
namespace game {

class IL10nService;

class Dialog : public engine::Component {
 public:
  using Callback = std::function<void()>;

  static void Describe(engine::Schema<Dialog>& schema);

 protected:
  void ShowTexts(const std::string& title, const std::string& info) const;
  /// A press runs `callback` and then removes this very dialog, even if the callback has opened another.
  void CloseOn(const engine::Ref<engine::Button>& button, Callback callback);

  engine::Ref<engine::Text> _titleText;
  engine::Ref<engine::Text> _infoText;
  engine::Ref<engine::Button> _closeButton;
};

class AlertDialog : public Dialog {
 public:
  void Init(const std::string& title, const std::string& info, Callback onClose);
};

class ConfirmAlertDialog : public Dialog {
 public:
  static void Describe(engine::Schema<ConfirmAlertDialog>& schema);

  void Init(const std::string& title, const std::string& info, const std::string& confirmText, Callback onConfirm,
            Callback onReject);

 private:
  engine::Ref<engine::Text> _confirmText;
  engine::Ref<engine::Button> _confirmButton;
  engine::Ref<engine::Button> _rejectButton;
};

class ConfirmDialog : public ConfirmAlertDialog {
 public:
  static void Describe(engine::Schema<ConfirmDialog>& schema);

  void Init(const std::string& title, const std::string& info, const std::string& confirmText,
            const std::string& rejectText, Callback onConfirm, Callback onReject, bool showClose);

 private:
  engine::Ref<engine::Text> _rejectText;
};

/// A line over every screen that says something in passing: taps go through it, and it goes by itself.
class NoticeBanner : public engine::Component {
 public:
  static void Describe(engine::Schema<NoticeBanner>& schema);

  /// `onTold` runs once it has had its time and gone, and not when its scene takes it away before.
  void Init(const std::string& text, std::function<void()> onTold);

 private:
  engine::Routine HideLater(std::function<void()> onTold);

  engine::Ref<engine::Text> _text;
  engine::Ref<engine::Animator> _animator;
  engine::Controller _hide;
};

/// Keeps the player company while a rewarded advert loads.
class AdWaitingDialog : public Dialog {
 public:
  void Init(engine::Completion<AdWaitingDialogStatus> adWaitingCompleteSource);
  void UpdateDescription(int tryCount, int maxTryCount);

 private:
  engine::Inject<IL10nService> _translator;
};

}  // namespace game
