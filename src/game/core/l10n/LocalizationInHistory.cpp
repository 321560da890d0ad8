/*
 * Records the scene's opening language, fills in the suggested hero name, and half a second later
 * sets the current language again, which goes through the language service's full `SetLanguage`.
 */
#include "game/core/l10n/LocalizationInHistory.h"

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "game/core/IL10nService.h"

namespace game {

namespace {
constexpr auto kRefreshDelay = 0.5s;
}

REGISTER_COMPONENT(LocalizationInHistory);

engine::Routine LanguageRefresher::ApplyLater() {
  co_await engine::Wait(kRefreshDelay);
  _l10NService->SetLanguage(_l10NService->CurrentLang());
}

void LocalizationInHistory::Describe(engine::Schema<LocalizationInHistory>& schema) {
  schema.Field("NameHero", &LocalizationInHistory::NameHero);
  schema.Field("NameHeroEng", &LocalizationInHistory::NameHeroEng);
  schema.Field("placeholderName", &LocalizationInHistory::placeholderName);
}

// The base `OnStart` has to be called by hand, since this override replaces it and the delayed
// refresh starts there.
void LocalizationInHistory::OnStart() {
  const Lang lang = _l10NService->CurrentLang();
  localization = static_cast<int>(lang);
  if (placeholderName) placeholderName->SetText(lang == Lang::RU ? NameHero : NameHeroEng);
  LanguageRefresher::OnStart();
}

}  // namespace game
