#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/di/Container.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Sprite;
class SpriteRenderer;
class Text;
}  // namespace engine

// Components that show the current language's element of an authored pair, English first. They
// look only when their node is switched on, so a change of language reaches them at the next showing.

namespace game {

class IL10nService;

template <class T>
using PerLanguage = std::array<T, 2>;

class LanguageTextToText : public engine::Component {
 public:
  static void Describe(engine::Schema<LanguageTextToText>& schema);

 protected:
  void OnEnable() override;

  engine::Ref<engine::Text> _label;
  PerLanguage<std::string> _texts;

 private:
  engine::Inject<IL10nService> _l10nService;
};

class LanguageTextToRichText : public LanguageTextToText {};

/// The same under other field names.
class ChangeLanguageWhenShown : public LanguageTextToText {
 public:
  static void Describe(engine::Schema<ChangeLanguageWhenShown>& schema);
};

/// Picks a picture, and can keep it in the colour of another node, to fade along with that.
class LanguageSpriteAndAlpha : public engine::Component {
 public:
  static void Describe(engine::Schema<LanguageSpriteAndAlpha>& schema);

 protected:
  void OnEnable() override;
  void OnFrame() override;

 private:
  engine::Inject<IL10nService> _l10nService;
  engine::Ref<engine::SpriteRenderer> _spriteRenderer;
  engine::Ref<engine::Image> _image;
  PerLanguage<std::shared_ptr<engine::Sprite>> _sprites;
  engine::Ref<engine::Node> _colorSource;
  bool _isImage = false;
  bool _isSpriteRenderer = false;
  bool _isAlpha = false;
};

}  // namespace game
