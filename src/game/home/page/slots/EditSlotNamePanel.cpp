/*
 * Fills the rename window, holds the typed text to what FilterSlotName lets through, and on
 * confirmation hands it to the callback given to Init, which therefore has to run before the
 * player can confirm.
 */
#include "game/home/page/slots/EditSlotNamePanel.h"

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "game/home/page/StoryPageRules.h"
#include "game/ui/widgets/OnClickBinder.h"

namespace game {

REGISTER_COMPONENT(EditSlotNamePanel);

void EditSlotNamePanel::Describe(engine::Schema<EditSlotNamePanel>& schema) {
  schema.Field("title", &EditSlotNamePanel::_title).Required();
  schema.Field("buttonText", &EditSlotNamePanel::_buttonText).Required();
  schema.Field("nameInputFieldPlaceholder", &EditSlotNamePanel::_nameInputFieldPlaceholder).Required();
  schema.Field("nameInputField", &EditSlotNamePanel::_nameInputField).Required();
}

void EditSlotNamePanel::OnCreate() {
  OnClickBinder::Bind(*this,
                      {{"ConfirmButton", &EditSlotNamePanel::Confirm}, {"CloseButton", &EditSlotNamePanel::Close}});
}

void EditSlotNamePanel::Init(const std::string& currentName, std::function<void(std::string)> onEditName) {
  _onEditName = std::move(onEditName);
  _nameInputField->onChanged.Add(*this, [this] { FilterInput(); });
  _nameInputField->SetText(currentName);
  _title->SetKey("editSlotNameTitle");
  _buttonText->SetKey("editSlotNameSaveButton");
  _nameInputFieldPlaceholder->SetKey("editSlotNamePlaceholder");
}

void EditSlotNamePanel::FilterInput() const {
  const std::string filtered = FilterSlotName(_nameInputField->GetText());
  // Writes back only a text that the filter changed. An accepted text is left alone, so a SetText
  // that raises onChanged again stops once the filter has nothing more to alter.
  if (filtered != _nameInputField->GetText()) _nameInputField->SetText(filtered);
}

void EditSlotNamePanel::Confirm() {
  // The callback runs before Close, which destroys the node that this component and its stored
  // callback belong to.
  _onEditName(_nameInputField->GetText());
  Close();
}

void EditSlotNamePanel::Close() { GetNode().Destroy(); }

}  // namespace game
