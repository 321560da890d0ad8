/*
 * Picks the logo by the current language on each enabling of the node, from the list if there is
 * one and otherwise by the single logo.
 */
#include "game/home/ActiveObjectLanguage.h"

#include "engine/Engine.h"
#include "game/core/IL10nService.h"

namespace game {

REGISTER_COMPONENT(ActiveObjectLanguage);

void ActiveObjectLanguage::Describe(engine::Schema<ActiveObjectLanguage>& schema) {
  schema.Field("objectLogo", &ActiveObjectLanguage::objectLogo);
  schema.Field("LanguageLogo", &ActiveObjectLanguage::LanguageLogo);
}

void ActiveObjectLanguage::OnEnable() {
  const Lang lang = _l10n->CurrentLang();
  if (LanguageLogo.empty()) objectLogo->SetActive(lang != Lang::EN);
  // A language whose index lies beyond the list leaves every logo hidden.
  for (size_t index = 0; index < LanguageLogo.size(); ++index) LanguageLogo[index]->SetActive(index == LangIndex(lang));
}

}  // namespace game
