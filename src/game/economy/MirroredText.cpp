/*
 * Copies the source label's text to the label on its own node in each late frame, and falls back
 * to a configured string key while the source is empty.
 */
#include "game/economy/MirroredText.h"

#include "engine/Engine.h"
#include "engine/ui/Text.h"

namespace game {

REGISTER_COMPONENT(MirroredText);

void MirroredText::Describe(engine::Schema<MirroredText>& schema) {
  schema.Field("source", &MirroredText::_source).Required();
  schema.Field("keyWhenEmpty", &MirroredText::_keyWhenEmpty).StringKey();
}

void MirroredText::OnLateFrame() {
  const auto label = GetNode().Get<engine::Text>();
  if (_source->GetText().empty()) {
    label->SetKey(_keyWhenEmpty);
  } else {
    label->SetText(_source->GetText());
  }
}

}  // namespace game
