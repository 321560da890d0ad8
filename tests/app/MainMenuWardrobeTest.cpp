#include <gtest/gtest.h>

#include "Player.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scenes.h"
#include "game/wardrobe/screens/GarderobMainMenu.h"

namespace game {
namespace {

/// What no tap reaches: credits, and the ends of a category.
class MainMenuWardrobe : public testing::Test {
 protected:
  void SetUp() override {
    player.Play(
        "include tests/play/common/new-player.play\npref set Briliant 3\nconsole garderob\n"
        "scene GarderobMainMenu\nuntil \"Current skin tone\"|\"Текущий цвет кожи\"\nwait 1");
    wardrobe = engine::FindComponent<GarderobMainMenu>();
    ASSERT_TRUE(wardrobe);
  }

  void Step(bool forward) {
    forward ? wardrobe->motanieVpravoGarderob() : wardrobe->motanieVlevoGarderob();
    player.Wait(0.35);
  }

  playtest::Player player{{}};
  engine::Ref<GarderobMainMenu> wardrobe;
};

TEST_F(MainMenuWardrobe, CreditsCountUpAndAddUpAndStepsWrapAround) {
  wardrobe->pokupkaSovershena(5);
  player.Wait(0.25);
  EXPECT_EQ(wardrobe->Balance(), 5);
  wardrobe->pokupkaSovershena(2);
  player.Wait(0.3);
  EXPECT_EQ(wardrobe->Balance(), 8);
  player.Wait(0.5);
  EXPECT_EQ(wardrobe->Balance(), 10);
  EXPECT_EQ(engine::Prefs().GetInt("Briliant"), 10);
  player.Play("expect \"3\"");  // The shop's label counts, but not the wallet.

  wardrobe->pokupkaSovershena(0);
  wardrobe->pokupkaSovershena(-4);
  player.Play("wait 0.5\nlogged \"no negative sum\"");
  EXPECT_EQ(wardrobe->Balance(), 10);

  // A purchase during a count-up is not paid back by it.
  Step(true);
  Step(true);
  player.Play("expect \"Birch bark\"|\"Берёста\"");
  wardrobe->pokupkaSovershena(6);
  player.Wait(0.25);
  wardrobe->kupitFace();
  EXPECT_EQ(wardrobe->Balance(), 4);
  player.Wait(1);
  EXPECT_EQ(wardrobe->Balance(), 8);

  // Steps wrap around the listed entries.
  constexpr auto kJewellery = GarderobMainMenu::kJewellery;
  wardrobe->WhatBudemMenyat(kJewellery);
  ASSERT_EQ(wardrobe->ListedCount(kJewellery), 3);
  Step(false);
  EXPECT_EQ(wardrobe->Cursor(kJewellery), 2);
  Step(true);
  EXPECT_EQ(wardrobe->Cursor(kJewellery), 0);
  player.Play("expect \"No jewellery\"|\"Без украшений\"");

  wardrobe->WhatBudemMenyat(7);  // Changes the tabs, but the arrows stay with the jewellery.
  Step(true);
  EXPECT_EQ(wardrobe->Cursor(kJewellery), 1);
  EXPECT_EQ(wardrobe->Cursor(GarderobMainMenu::kFace), 2);
}

}  // namespace
}  // namespace game
