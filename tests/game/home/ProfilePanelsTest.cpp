/*
 * Follows one closing of the cut scene by moving the world's clock in steps and looking at which
 * nodes are active. ZakritKatScenu only starts the sequence: the dimming comes up, the panels
 * change places beneath it, and then it goes away. IsInTransition stays true until that last step
 * is done.
 */
#include "../../engine/WorldTest.h"
#include "game/home/profile/ScripOpenKatScene.h"

namespace game {
namespace {

class ProfilePanelsTest : public engine::WorldTest {
 protected:
  const engine::Ref<engine::Node> screen = Place(R"(
    AllObjectInMainMenu: {CanvasZatemnenieShop: Dimming, nizhniiBar: Bar}
    ScripOpenKatScene:
      textKatScene: Description
      panelKAtSceni: CutScene
      PanelProfil: Profile
      Parent2ForBigKat: Large
      AllObjectInMainMenu: .
    children:
      - {name: Dimming, active: false}
      - {name: Bar, active: false}
      - {name: Profile, active: false}
      - {name: CutScene, children: [{name: Description, Text: {}}]}
      - {name: Large, children: [{name: Shown}]}
  )");
  const engine::Ref<ScripOpenKatScene> panel = screen->Get<ScripOpenKatScene>();

  bool IsActive(std::string_view name) const { return screen->Find(name)->IsActiveSelf(); }
};

TEST_F(ProfilePanelsTest, TheCutSceneClosesUnderTheDimmingAndASecondCloseMeanwhileIsIgnored) {
  panel->ZakritKatScenu(0);
  world.RunFor(0.3s);
  // This call comes 0.3 s into the first closing, before the dimming is up.
  panel->ZakritKatScenu(0);
  EXPECT_FALSE(IsActive("Dimming"));
  world.RunFor(0.15s);
  EXPECT_TRUE(IsActive("Dimming"));
  EXPECT_TRUE(IsActive("CutScene"));

  // At 0.85 s the panels have changed but the dimming is still to go, so the transition counts as
  // running; by 1.05 s it is over.
  world.RunFor(0.4s);
  EXPECT_FALSE(IsActive("CutScene"));
  EXPECT_TRUE(IsActive("Profile"));
  EXPECT_TRUE(IsActive("Bar"));
  EXPECT_TRUE(screen->Find("Large")->Children().empty());
  EXPECT_TRUE(panel->IsInTransition());

  world.RunFor(0.2s);
  EXPECT_FALSE(IsActive("Dimming"));
  EXPECT_FALSE(panel->IsInTransition());
  world.RunFor(0.5s);
  EXPECT_FALSE(IsActive("Dimming")) << "the ignored close ran no timers of its own";
}

}  // namespace
}  // namespace game
