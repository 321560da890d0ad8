/*
 * Runs a message window from its first text to its removal. Init fills the texts and wires the
 * main and close buttons, and InitTechWork builds on it to add a second button. All three buttons
 * lead to RunAndClose, which runs that button's list and then calls Close. Close raises
 * _isClosing, which shuts out further presses, and then either plays the hiding animation or
 * destroys the node at once.
 */
#include "game/ui/dialogs/GetLocalizationId.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/TextVariables.h"

namespace game {
namespace {

constexpr auto kPauseBeforeHiding = 0.3s;

}  // namespace

REGISTER_COMPONENT(GetLocalizationId);

void GetLocalizationId::Describe(engine::Schema<GetLocalizationId>& schema) {
  using Self = GetLocalizationId;
  schema.Field("localizationEvent", &Self::localizationEvent).Required();
  schema.Field("localizationEventOpisanie", &Self::localizationEventOpisanie).Required();
  schema.Field("localizationEventBtnText", &Self::localizationEventBtnText).Required();
  schema.Field("localizationEventBtn2Text", &Self::localizationEventBtn2Text).Required();
  schema.Field("btnMain", &Self::btnMain).Required();
  schema.Field("btnClosePanel", &Self::btnClosePanel).Required();
  schema.Field("btnMain2", &Self::btnMain2).Required();
  schema.Field("thisAnimator", &Self::thisAnimator).Required();
  schema.Field("animShowThisPanel", &Self::animShowThisPanel).Required();
  schema.Field("animHideThisPanel", &Self::animHideThisPanel).Required();
  schema.Handler("Close", &Self::Close);
}

void GetLocalizationId::Init(const std::string& titleKey, const std::string& descriptionKey,
                             const std::string& buttonTitleKey, MessageActions mainButtonActions,
                             MessageActions closeButtonActions, bool isbtnClosePanel) {
  _mainButtonActions = std::move(mainButtonActions);
  _closeButtonActions = std::move(closeButtonActions);

  localizationEvent->SetKey(titleKey);
  BindDescription(descriptionKey);
  localizationEventBtnText->SetKey(buttonTitleKey);

  // The second button starts hidden; InitTechWork turns it back on after its call to Init.
  btnMain2->GetNode().SetActive(false);
  thisAnimator->SetController(animShowThisPanel);
  btnClosePanel->GetNode().SetActive(isbtnClosePanel);
  btnClosePanel->onClick.Add(*this, [this] { OnCloseButtonClick(); });
  btnMain->onClick.Add(*this, [this] { OnMainButtonClick(); });
}

void GetLocalizationId::InitTechWork(const std::string& titleKey, const std::string& descriptionKey,
                                     const std::string& buttonTitleKey, const std::string& button2TitleKey,
                                     MessageActions mainButtonActions, MessageActions closeButton2Actions) {
  // This has to come first, because Init switches btnMain2 off. The cross gets an empty list, as
  // it is hidden in this form.
  Init(titleKey, descriptionKey, buttonTitleKey, std::move(mainButtonActions), {}, /*isbtnClosePanel=*/false);
  _secondButtonActions = std::move(closeButton2Actions);
  localizationEventBtn2Text->SetKey(button2TitleKey);
  btnMain2->GetNode().SetActive(true);
  btnMain2->onClick.Add(*this, [this] { RunAndClose(_secondButtonActions); });
}

void GetLocalizationId::Close() {
  if (_isClosing || IsDestroyed()) return;
  _isClosing = true;
  // The hiding animation needs a routine that runs on an active node, so an inactive window is
  // destroyed without one.
  if (GetNode().IsActive()) {
    HideAndDestroy();
  } else {
    GetNode().Destroy();
  }
}

void GetLocalizationId::BindDescription(const std::string& key) const {
  localizationEventOpisanie->SetKey(key);
  const std::string text = localizationEventOpisanie->GetText();
  const std::string filled = FillVariables(text, SupportVariables(supportEmail, idFortext));
  // Text without placeholders comes back equal and stays as SetKey left it.
  if (filled != text) localizationEventOpisanie->SetText(filled);
}

void GetLocalizationId::RunAndClose(const MessageActions& actions) {
  // Presses during the hiding animation do nothing. The flag is raised only in Close, after the
  // actions, so an action that throws leaves the window open with its buttons still answering. If
  // an action calls Close itself, the rest of the list still runs and the Close below returns at
  // once.
  if (_isClosing) return;
  for (const auto& action : actions) {
    if (action) action();
  }
  Close();
}

void GetLocalizationId::OnDisable() {
  // Its closing routine ends here, and it must not come back with buttons that no longer answer.
  if (_isClosing) GetNode().Destroy();
}

engine::Routine GetLocalizationId::HideAndDestroy() {
  co_await engine::Wait(kPauseBeforeHiding);
  co_await thisAnimator->PlayAndWait(animHideThisPanel);
  GetNode().Destroy();
}

}  // namespace game
