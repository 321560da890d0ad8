#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

/// What a button of a message window does, in order. Empty entries are skipped.
using MessageActions = std::vector<std::function<void()>>;

/// A message window: a title, a description and buttons, given as string keys. A button runs its actions and then
/// closes the window, unless one of them throws. Messages.h lists the windows and opens them.
class GetLocalizationId : public engine::Component {
 public:
  static void Describe(engine::Schema<GetLocalizationId>& schema);

  void Init(const std::string& titleKey, const std::string& descriptionKey, const std::string& buttonTitleKey,
            MessageActions mainButtonActions, MessageActions closeButtonActions, bool isbtnClosePanel);
  /// The form with a second button and no cross.
  void InitTechWork(const std::string& titleKey, const std::string& descriptionKey, const std::string& buttonTitleKey,
                    const std::string& button2TitleKey, MessageActions mainButtonActions,
                    MessageActions closeButton2Actions);

  /// Closes the window without running any actions.
  void Close();
  void OnMainButtonClick() { RunAndClose(_mainButtonActions); }
  void OnCloseButtonClick() { RunAndClose(_closeButtonActions); }

  engine::Ref<engine::Text> localizationEvent;          ///< The title.
  engine::Ref<engine::Text> localizationEventOpisanie;  ///< The description.
  engine::Ref<engine::Text> localizationEventBtnText;
  engine::Ref<engine::Text> localizationEventBtn2Text;

  /// The player's id and the support address, for the description's placeholders. Set them before `Init`.
  std::string idFortext;
  std::string supportEmail;

 private:
  void OnDisable() override;

  void BindDescription(const std::string& key) const;
  void RunAndClose(const MessageActions& actions);
  engine::Routine HideAndDestroy();

  engine::Ref<engine::Button> btnMain;
  engine::Ref<engine::Button> btnClosePanel;
  engine::Ref<engine::Button> btnMain2;
  engine::Ref<engine::Animator> thisAnimator;
  engine::Controller animShowThisPanel;
  engine::Controller animHideThisPanel;

  MessageActions _mainButtonActions;
  MessageActions _closeButtonActions;
  MessageActions _secondButtonActions;
  bool _isClosing = false;
};

}  // namespace game
