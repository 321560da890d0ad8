/*
 * Edits one line of text for whichever input holds the keyboard focus, a single shared slot. Typed
 * text and deletions pass through Replace, which filters, limits and stores the characters and
 * then calls MoveCaret, which redraws the label and the caret. Each frame the focused input
 * handles the keystrokes and then checks whether editing must end. Positions count code points,
 * not bytes.
 */
#include "engine/ui/TextInput.h"

#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/scene/Schema.h"
#include "engine/ui/ScreenQueries.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr double kBlinkPeriod = 1;

/// The one input that the keyboard types into.
struct KeyboardFocus {
  Ref<TextInput> holder;
};

// Line breaks and tabs count as control characters too, which keeps the text on one line.
bool IsControl(char32_t character) { return character < U' ' || (character >= U'\x7f' && character <= U'\x9f'); }

}  // namespace

REGISTER_COMPONENT(TextInput);

void TextInput::Describe(Schema<TextInput>& schema) {
  schema.Extends<Control>();
  schema.Field("text", &TextInput::_text);
  schema.Field("characterLimit", &TextInput::_characterLimit);
  schema.Field("label", &TextInput::_label).Required();
  schema.Field("placeholder", &TextInput::_placeholder);
  schema.Field("caret", &TextInput::_caret);
  schema.Field("focusMark", &TextInput::_focusMark);
  schema.Field("onChanged", &TextInput::onChanged);
  schema.Field("onSubmit", &TextInput::onSubmit);
  schema.Field("onEndEditing", &TextInput::onEndEditing);
  schema.Handler("Focus", &TextInput::Focus);
}

void TextInput::SetText(std::string_view text) { Replace(0, CharacterCount(_text), text); }

bool TextInput::IsFocused() const { return Get<KeyboardFocus>().holder.Get() == this; }

void TextInput::Focus() {
  if (IsFocused() || !CanBeUsed()) return;
  // The other input ends while it still holds the focus, as EndEditing does nothing without it.
  // Its listeners therefore run before this input takes over.
  if (const Ref<TextInput> other = Get<KeyboardFocus>().holder) other->EndEditing();
  Get<KeyboardFocus>().holder = this;
  MoveCaret(CharacterCount(_text));
}

void TextInput::EndEditing() {
  if (!IsFocused()) return;
  // The focus goes first, so that Show hides the mark and the caret, and listeners already find
  // the input unfocused.
  Get<KeyboardFocus>().holder = {};
  Show();
  onEndEditing.Emit();
}

void TextInput::OnPointerClick(PointerEvent& event) {
  if (!IsFocused()) return Focus();
  if (const auto point = ScreenToLocal(_label->GetNode(), event.position)) MoveCaret(_label->CaretAt(*point));
}

void TextInput::OnFrame() {
  if (!IsFocused()) return;
  const Input& input = Get<Input>();
  for (const Keystroke& keystroke : input.Keystrokes()) {
    // Enter, the back key or a listener can end the editing midway; the keystrokes after that are
    // dropped.
    if (IsFocused()) std::visit([this](const auto& stroke) { Handle(stroke); }, keystroke);
  }

  const bool pressedElsewhere = input.WasPressed() && !ScreenRect(GetNode()).Contains(input.PointerPosition());
  if (pressedElsewhere || !CanBeUsed()) EndEditing();
  ShowCaret();
}

void TextInput::OnDisable() {
  auto* focus = Find<KeyboardFocus>();
  // Unlike EndEditing, this neither redraws nor raises onEndEditing.
  if (focus && focus->holder.Get() == this) focus->holder = {};
}

void TextInput::Handle(Key key) {
  switch (key) {
    case Key::Backspace:
      // At 0 there is nothing before the caret, and erasing from -1 would throw.
      if (_caretPosition > 0) Replace(_caretPosition - 1, 1, "");
      return;
    case Key::Delete:
      // At the end of the text this erases nothing, so onChanged stays silent.
      return Replace(_caretPosition, 1, "");
    case Key::Left:
      return MoveCaret(_caretPosition - 1);
    case Key::Right:
      return MoveCaret(_caretPosition + 1);
    case Key::Home:
      return MoveCaret(0);
    case Key::End:
      return MoveCaret(CharacterCount(_text));
    case Key::Enter:
      onSubmit.Emit();
      return EndEditing();
    case Key::Back:
      return EndEditing();
  }
}

void TextInput::Handle(const std::string& typed) { Replace(_caretPosition, 0, typed); }

void TextInput::Replace(int from, int count, std::string_view text) {
  std::u32string characters = ToCodePoints(_text).erase(from, count);
  std::u32string added = ToCodePoints(text);
  std::erase_if(added, IsControl);
  // With a limit of 10 and 8 characters left after the erasure, a paste of 5 adds its first 2.
  // Without the max, a text already over the limit would give a negative count, which converts to
  // a huge one and lets everything in.
  if (_characterLimit > 0) added = added.substr(0, std::max(0, _characterLimit - static_cast<int>(characters.size())));

  const std::string changed = FromCodePoints(characters.insert(from, added));
  const bool isNew = changed != _text;
  _text = changed;
  MoveCaret(from + static_cast<int>(added.size()));
  // Raised last, so that listeners find the new text, label and caret in place.
  if (isNew) onChanged.Emit();
}

void TextInput::MoveCaret(int position) {
  _caretPosition = std::clamp(position, 0, CharacterCount(_text));
  _caretMovedAt = RealTime();
  Show();
}

void TextInput::Show() {
  // Typed tags must show as plain characters: the label's indexes leave tags out, while the
  // caret's position counts every character.
  _label->richText = false;
  _label->SetText(_text);
  if (_placeholder) _placeholder->SetActive(_text.empty());
  if (_focusMark) _focusMark->SetActive(IsFocused());
  ShowCaret();
}

void TextInput::ShowCaret() {
  if (!_caret) return;
  // Each move restarts the blink: the caret shows at 0.3 after it, hides at 0.7 and shows again at
  // 1.2.
  _caret->SetActive(IsFocused() && std::fmod(RealTime() - _caretMovedAt, kBlinkPeriod) < kBlinkPeriod / 2);

  Node& label = _label->GetNode();
  const Vec2 place = _label->CaretRect(IsFocused() ? _caretPosition : 0).Center();
  _caret->SetLocalPosition({place, 0});
  const Rect room = label.LocalRect();
  // Slides the label just far enough to keep the caret within its rectangle: with room from -100
  // to 100 and the caret at 130, the offset is -30. Unfocused, the place before the first
  // character is used instead, which brings the start back into view.
  label.SetOffset({glm::clamp(place.x, room.min.x, std::max(room.min.x, room.max.x)) - place.x, label.Offset().y});
}

}  // namespace engine
