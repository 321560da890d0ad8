#pragma once

#include <string>

#include "engine/input/Input.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/Calls.h"
#include "engine/ui/Control.h"

namespace engine {

class Text;

/// One line that the player types into after tapping it. Enter, the back key or a press elsewhere ends the editing.
/// A long text slides its label within the label's parent, which should clip it.
class TextInput : public Control, public ClickListener {
 public:
  static void Describe(Schema<TextInput>& schema);

  const std::string& GetText() const { return _text; }
  /// Drops control characters and what is over the limit, and raises `onChanged` if the text changed.
  void SetText(std::string_view text);
  /// In characters; 0 for none.

  bool IsFocused() const;
  void Focus();
  void EndEditing();

  bool AcceptsClick() const override { return CanBeUsed(); }
  void OnPointerClick(PointerEvent& event) override;

  Event onChanged;
  /// Enter was pressed; `onEndEditing` follows.
  Event onSubmit;
  Event onEndEditing;

 protected:
  void OnEnable() override { Show(); }
  void OnFrame() override;
  void OnDisable() override;

 private:
  void Handle(Key key);
  void Handle(const std::string& typed);
  void Replace(int from, int count, std::string_view text);
  void MoveCaret(int position);
  void Show();
  void ShowCaret();

  std::string _text;
  int _characterLimit = 0;
  Ref<Text> _label;
  /// Shown while the text is empty.
  Ref<Node> _placeholder;
  /// A child of the label.
  Ref<Node> _caret;
  /// Shown while the player types here.
  Ref<Node> _focusMark;

  int _caretPosition = 0;
  double _caretMovedAt = 0;
};

}  // namespace engine
