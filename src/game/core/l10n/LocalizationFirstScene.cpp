/*
 * Fills the loading scene's labels from texts compiled into the program and switches on the logo
 * of the stored language. `OnStart` launches `ShowTexts`, which waits briefly, reads the language
 * number from the preferences through `L10nService`, and uses it as the index for both texts and
 * logos.
 */
#include "game/core/l10n/LocalizationFirstScene.h"

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "game/core/l10n/L10nService.h"

namespace game {

namespace {

constexpr auto kDelay = 0.1s;

struct FirstTexts {
  const char* loading;
  const char* confirmTitle;
  const char* confirmText;
  const char* yes;
  const char* no;
};

// Indexed by the stored language number, so the order must match it: 0 gives the English texts, 1
// the Russian ones.
constexpr PerLanguage<FirstTexts> kTexts{{
    {"LOADING", "Confirmation",
     "For the full operation of the game, it is necessary now and in the future to download additional files "
     "from the server. Do you agree to the download?",
     "YES", "NO"},
    {"ЗАГРУЗКА", "Подтверждение",
     "Для полноценной работы игры необходимо сейчас и в дальнейшем загрузить дополнительные файлы с сервера. "
     "Вы подтверждаете своё согласие на загрузку?",
     "ДА", "НЕТ"},
}};

}  // namespace

REGISTER_COMPONENT(LocalizationFirstScene);

void LocalizationFirstScene::Describe(engine::Schema<LocalizationFirstScene>& schema) {
  schema.Field("TexyZagruzki", &LocalizationFirstScene::_loadingLabel).Required();
  schema.Field("TextPodtverditNazvanie", &LocalizationFirstScene::_confirmTitle).Required();
  schema.Field("TextPodtverditOpsanie", &LocalizationFirstScene::_confirmText).Required();
  schema.Field("TextPodtverditBtnPodtverdit", &LocalizationFirstScene::_yesLabel).Required();
  schema.Field("TextPodtverditBtnExit", &LocalizationFirstScene::_noLabel).Required();
  schema.Field("goLogo", &LocalizationFirstScene::_logos);
}

engine::Routine LocalizationFirstScene::ShowTexts() {
  co_await engine::Wait(kDelay);
  // The unsigned cast lets one comparison reject both ends: 2 is too large, and -1 becomes a huge
  // number. In either case the scene keeps its authored texts and logos.
  const auto language = static_cast<std::size_t>(L10nService::StoredLanguageIndex());
  if (language >= kTexts.size()) co_return;

  // Every logo is set, not just the chosen one, so for language 1 logo 0 is switched off.
  for (std::size_t i = 0; i < _logos.size(); ++i) _logos[i]->SetActive(i == language);
  const FirstTexts& texts = kTexts[language];
  _loadingLabel->SetText(texts.loading);
  _confirmTitle->SetText(texts.confirmTitle);
  _confirmText->SetText(texts.confirmText);
  _yesLabel->SetText(texts.yes);
  _noLabel->SetText(texts.no);
}

}  // namespace game
