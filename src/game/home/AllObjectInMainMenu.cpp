/*
 * Blocks taps on a group of menu buttons for a moment, and closes one panel after a short delay.
 * Describe publishes the fields and handlers under string names; the three lock handlers differ in
 * the list they pass on and share one coroutine, LockForAMoment.
 */
#include "game/home/AllObjectInMainMenu.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "game/core/Panels.h"

namespace game {

namespace {
constexpr auto kLockTime = 0.8s;
constexpr auto kCloseDelay = 0.4s;
}  // namespace

REGISTER_COMPONENT(AllObjectInMainMenu);

void AllObjectInMainMenu::Describe(engine::Schema<AllObjectInMainMenu>& schema) {
  using Self = AllObjectInMainMenu;
  schema.Field("AllButtonsMain", &Self::AllButtonsMain);
  schema.Field("AllButtonsProfil", &Self::AllButtonsProfil);
  schema.Field("AllButtonsNastroiki", &Self::AllButtonsNastroiki);
  schema.Field("PanelYouEnterFaceBook", &Self::PanelYouEnterFaceBook);
  schema.Field("CanvasZatemnenieShop", &Self::CanvasZatemnenieShop);
  schema.Field("nizhniiBar", &Self::nizhniiBar);
  schema.Handler("otkluchitMainMenuNazhatieNaKnopki", &Self::otkluchitMainMenuNazhatieNaKnopki);
  schema.Handler("otkluchitProfilNazhatieNaKnopki", &Self::otkluchitProfilNazhatieNaKnopki);
  schema.Handler("otkluchitNastroikiNazhatieNaKnopki", &Self::otkluchitNastroikiNazhatieNaKnopki);
  schema.Handler("ClosePanelEnterFacebook", &Self::ClosePanelEnterFacebook);
}

void AllObjectInMainMenu::ClosePanelEnterFacebook() { SetActiveLater(this, PanelYouEnterFaceBook, false, kCloseDelay); }

// The list is taken by value, so the coroutine still holds its own references after the wait. The
// buttons become pressable after 0.8 seconds, whatever their state was before the call.
engine::Routine AllObjectInMainMenu::LockForAMoment(Buttons buttons) {
  for (const auto& button : buttons) button->SetInteractable(false);
  co_await engine::Wait(kLockTime);
  for (const auto& button : buttons) {
    button->SetInteractable(true);
    // A button's animator, if it has one, is left switched off once the lock ends.
    if (const auto animator = button->GetNode().Get<engine::Animator>()) animator->SetEnabled(false);
  }
}

}  // namespace game
