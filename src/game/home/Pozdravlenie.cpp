/*
 * Opens and closes the New Year panel, each after the same short delay, and fills it with the
 * picture and text for the current language.
 */
#include "game/home/Pozdravlenie.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/IL10nService.h"

namespace game {
namespace {
constexpr auto kDelay = 0.4s;
}  // namespace

REGISTER_COMPONENT(Pozdravlenie);

void Pozdravlenie::Describe(engine::Schema<Pozdravlenie>& schema) {
  using Self = Pozdravlenie;
  schema.Field("PanelNewYear", &Self::PanelNewYear).Required();
  schema.Field("ButtonOpenNewYear", &Self::ButtonOpenNewYear);
  schema.Field("NewYearSprite", &Self::NewYearSprite).Required();
  schema.Field("sprite", &Self::sprite);
  schema.Field("OpisaniePanelNewYear", &Self::OpisaniePanelNewYear).Required();
  schema.Field("textPozdravleniya", &Self::textPozdravleniya);
  schema.Field("NazvaniePanelNewYear", &Self::NazvaniePanelNewYear);
  schema.Handler("OtkritPanelNewYear", &Self::OtkritPanelNewYear);
  schema.Handler("ZakritPanelNewYear", &Self::ZakritPanelNewYear);
}

// The language is read after the wait, so a change made meanwhile still counts. Both lists need an
// entry 1 for Russian; if one is missing, at() throws before the panel is shown. Picture and text
// are set first, so the panel appears already filled.
engine::Routine Pozdravlenie::OtkritPanelNewYear() {
  co_await engine::Wait(kDelay);
  const std::size_t entry = _l10nService->CurrentLang() == Lang::RU ? 1 : 0;
  NewYearSprite->sprite = sprite.at(entry);
  OpisaniePanelNewYear->SetText(textPozdravleniya.at(entry));
  PanelNewYear->SetActive(true);
  // Stops the button's animation; closing the panel does not start it again.
  if (ButtonOpenNewYear) ButtonOpenNewYear->SetEnabled(false);
}

engine::Routine Pozdravlenie::ZakritPanelNewYear() {
  co_await engine::Wait(kDelay);
  PanelNewYear->SetActive(false);
}

}  // namespace game
