/*
 * Shows the text or picture of the current language on a node each time it is enabled. The schemas
 * fill in the authored pairs and their targets, and `OnEnable` asks the injected service to pick
 * one element of the pair. The sprite component also works per frame, where it copies a colour
 * from another node.
 */
#include "game/core/l10n/LanguagePickers.h"

#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/IL10nService.h"

namespace game {

REGISTER_COMPONENT(LanguageTextToText);
REGISTER_COMPONENT(LanguageTextToRichText);
REGISTER_COMPONENT(ChangeLanguageWhenShown);
REGISTER_COMPONENT(LanguageSpriteAndAlpha);

void LanguageTextToText::Describe(engine::Schema<LanguageTextToText>& schema) {
  schema.Field("textObject", &LanguageTextToText::_label).Required();
  schema.Field("langeuageText", &LanguageTextToText::_texts);
}

void LanguageTextToText::OnEnable() { _label->SetText(_l10nService->Pick(_texts)); }

// Fills the inherited label and texts from differently named fields, so the inherited `OnEnable`
// serves this component unchanged.
void ChangeLanguageWhenShown::Describe(engine::Schema<ChangeLanguageWhenShown>& schema) {
  schema.Field("thisText", &ChangeLanguageWhenShown::_label).Required();
  schema.Field("textLanguage", &ChangeLanguageWhenShown::_texts);
}

void LanguageSpriteAndAlpha::Describe(engine::Schema<LanguageSpriteAndAlpha>& schema) {
  schema.Field("spriteRenderer", &LanguageSpriteAndAlpha::_spriteRenderer);
  schema.Field("image", &LanguageSpriteAndAlpha::_image);
  schema.Field("sprites", &LanguageSpriteAndAlpha::_sprites);
  schema.Field("GoAlpha", &LanguageSpriteAndAlpha::_colorSource);
  schema.Field("isImage", &LanguageSpriteAndAlpha::_isImage);
  schema.Field("isSpriteRenderer", &LanguageSpriteAndAlpha::_isSpriteRenderer);
  schema.Field("isAlpha", &LanguageSpriteAndAlpha::_isAlpha);
}

// The two flags are independent: with both set, both targets get the same picture.
void LanguageSpriteAndAlpha::OnEnable() {
  if (_isImage) _image->sprite = _l10nService->Pick(_sprites);
  if (_isSpriteRenderer) _spriteRenderer->sprite = _l10nService->Pick(_sprites);
}

// Copies the whole colour, not just its alpha. If the source node has both an image and a sprite
// renderer, the renderer's colour wins because it is read last; with neither, the targets keep
// their colours.
void LanguageSpriteAndAlpha::OnFrame() {
  if (!_isAlpha) return;
  std::optional<engine::Color> color;
  if (const auto image = _colorSource->Get<engine::Image>()) color = image->color;
  if (const auto sprite = _colorSource->Get<engine::SpriteRenderer>()) color = sprite->color;
  if (color && _isImage) _image->color = *color;
  if (color && _isSpriteRenderer) _spriteRenderer->color = *color;
}

}  // namespace game
