/*
 * Reduces the frame's view steps to switching one page node on and off, and binds the exit to the
 * frame's own closing.
 */
#include "game/extras/ExtrasPage.h"

#include "engine/Engine.h"

namespace game {

REGISTER_COMPONENT(ExtrasPage);

void ExtrasPage::Describe(engine::Schema<ExtrasPage>& schema) {
  schema.Extends<ExtrasPanel>();
  schema.Field("page", &ExtrasPage::_page).Required();
  schema.Handler("Exit", &ExtrasPage::ClosePanel);
}

void ExtrasPage::ShowFirstView() { _page->SetActive(true); }

void ExtrasPage::HideViews() { _page->SetActive(false); }

}  // namespace game
