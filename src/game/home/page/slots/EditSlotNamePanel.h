#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Text;
class TextInput;
}  // namespace engine

namespace game {

/// The window in which the player renames a save slot.
class EditSlotNamePanel : public engine::Component {
 public:
  static void Describe(engine::Schema<EditSlotNamePanel>& schema);

  /// `onEditName` gets the confirmed name, which may be empty.
  void Init(const std::string& currentName, std::function<void(std::string)> onEditName);

 private:
  void OnCreate() override;
  void FilterInput() const;
  void Confirm();
  void Close();

  engine::Ref<engine::Text> _title;
  engine::Ref<engine::Text> _buttonText;
  engine::Ref<engine::Text> _nameInputFieldPlaceholder;
  engine::Ref<engine::TextInput> _nameInputField;
  std::function<void(std::string)> _onEditName;
};

}  // namespace game
