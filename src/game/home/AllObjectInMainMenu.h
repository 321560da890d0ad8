#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
}

namespace game {

/// References to the parts of a menu screen, and a guard against taps while one of its panels opens.
class AllObjectInMainMenu : public engine::Component {
 public:
  static void Describe(engine::Schema<AllObjectInMainMenu>& schema);

  // "Switch off presses on the buttons", for a moment: of the main menu, the profile or the settings.
  void otkluchitMainMenuNazhatieNaKnopki() { LockForAMoment(AllButtonsMain); }
  void otkluchitProfilNazhatieNaKnopki() { LockForAMoment(AllButtonsProfil); }
  void otkluchitNastroikiNazhatieNaKnopki() { LockForAMoment(AllButtonsNastroiki); }
  void ClosePanelEnterFacebook();

  engine::Ref<engine::Node> CanvasZatemnenieShop;  ///< The dimming behind the shop.
  engine::Ref<engine::Node> nizhniiBar;            ///< The bottom bar.

 private:
  using Buttons = std::vector<engine::Ref<engine::Button>>;

  engine::Routine LockForAMoment(Buttons buttons);

  Buttons AllButtonsMain;
  Buttons AllButtonsProfil;
  Buttons AllButtonsNastroiki;
  engine::Ref<engine::Node> PanelYouEnterFaceBook;
};

}  // namespace game
