/*
 * Takes the dressing panels, the shops, the naming window and the separate wardrobe scene through
 * states that normal play seldom reaches. Tests change the inventory, the progress or a
 * component's field directly, and then let taps or a reopened panel act on it, so the change has
 * to come before the opening that reads it. The fixture adds a way to reach a named shop and a
 * small face bundle made in memory. Results are read from labels, layers, script variables, the
 * balance and the log.
 */
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/TextAssets.h"
#include "engine/audio/AudioMixer.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/SceneNames.h"
#include "game/story/controller/StoryRules.h"
#include "game/wardrobe/screens/ChooseNpcFromRoulette.h"
#include "game/wardrobe/screens/FaceAndEyesTabs.h"
#include "game/wardrobe/screens/PerenosInventory.h"
#include "tests/app/WardrobeInStory.h"

namespace game {
namespace {

/// An authored field, for what no released scene sets.
template <class Value, class Component>
Value& Field(const engine::Ref<Component>& component, std::string_view name) {
  // The cast is unchecked: Value has to be the field's exact type, and a field of that name has to
  // exist. The result refers into the component itself, so assigning to it changes the component
  // and it is valid as long as the component lives.
  return *static_cast<Value*>(component->Type().FindField(name)->In(&*component));
}

/// The panels' rarer paths.
class WardrobeScreens : public WardrobeInStory {
 protected:
  // The text goes into the command unchanged, so a line of dialogue has to bring its own quotes,
  // as in "\"Served.\"", while a button's path comes without.
  void ReadOnToShop(const std::string& id, const std::string& until) {
    myInk->Vars().Set("wanted", id);
    player.Play("read until " + until + "\nwait 1");
  }

  // The bundle holds one face, whose root is called "Bundled". That name later tells which source
  // a face came from, and flipping to the next face asks for one the bundle lacks.
  static void SupplyFaceBundleOfStory1() {
    const auto bundle = std::make_shared<engine::TextAsset>();
    bundle->text = engine::Bundle::Compose(
        {{"stories/1/wardrobe/faces/frost.document", engine::Data::FromYaml("name: Bundled", "face").ToBytes()}});
    engine::Library().Supply("ah_1", bundle);
  }
};

TEST_F(WardrobeScreens, AFlipThatEndsOnAnotherTabLeavesThatTabsPrice) {
  constexpr int kFaceTab = 0, kHairTab = 1, kAccessoryTab = 4, kSkinTab = 5;
  OpenAppearanceChoice(24);
  const auto tabs = engine::FindComponent<ChooseEyesInViborVneshnosti>();
  player.Play("tap Appearance/Tab1\ntap Appearance/Previous\nwait 1");

  for (const int tab : {kFaceTab, kAccessoryTab, kSkinTab}) {
    tabs->WhatChoose(tab);
    // The flip starts on this tab and the switch to hair follows at once, so it ends while the
    // hair tab is open. The label then has to read 8, the price of the hair, and not that of the
    // flipped item.
    inventory->motanieVpravoGarderob();
    tabs->WhatChoose(kHairTab);
    player.Wait(1);
    EXPECT_EQ(inventory->Buttons(DressingPanel::AppearanceChoice).LabelledPrice(), 8) << tab;
  }
  // Leaving the tab early does not undo the flip of the face.
  EXPECT_EQ(inventory->numFace, 2);

  Dress();
  // The hair picked before the loop is still the one worn, untouched by the flips on the other
  // tabs.
  EXPECT_EQ(Shown(OutfitType::HAIR), "waves_chestnut");
}

TEST_F(WardrobeScreens, AnOutfitBoughtAtTheSecondAttemptIsFreeInTheNextPlaythrough) {
  OpenAppearanceChoice(1);
  player.AllowError("");
  player.Play(R"(tap Appearance/Tab2
                 tap Appearance/Next
                 server refuse updateStory
                 tap Appearance/Paid
                 until @networkErrorTitle
                 tap Ok
                 server heal)");
  // Repeats the purchase that failed, now that the server is healed. A balance of 188 means that
  // 12 of the 200 emeralds went, once for both attempts.
  inventory->ZapuskLastMetod();
  player.Play("wait 2\npref is Briliant 188");
  Dress();
  // Plays the story again from the start; the missing Paid button shows that the outfit stayed
  // owned.
  player.Play(R"(restart
                 story open 1 story
                 read until Appearance/Done
                 tap Appearance/Tab2
                 tap Appearance/Next
                 until "Wolfskin cloak"
                 absent Appearance/Paid)");
}

// An owned outfit is free to take, yet its label keeps the price.
TEST_F(WardrobeScreens, AnOwnedOutfitIsLabelledWithItsPriceAndCostsNothing) {
  constexpr int kPrice = 20;
  OpenAppearanceChoice(1);
  // ItemList refers to the inventory's own lists, so the writes below change the offer although
  // the variable is const.
  const ItemList outfits = inventory->Offered(OutfitType::CLOTHES);
  outfits.bought.at(1) = 1;
  outfits.prices.at(1) = kPrice;
  player.Play("tap Appearance/Tab2\ntap Appearance/Next\nwait 1\nabsent Appearance/Paid");
  EXPECT_EQ(inventory->Buttons(DressingPanel::AppearanceChoice).price->GetText(), std::to_string(kPrice));
  Dress();
  // Still 200: the 20 on the label were not charged.
  player.Play("pref is Briliant 200");
}

TEST_F(WardrobeScreens, Story4StartsWithAJewelAndAFailedPreviewKeepsTheHeroInView) {
  OpenAppearanceChoice(1);
  // Story 1's lists are copied to the place of story 4, so the rules tied to the number 4 can run
  // without opening that story.
  inventory->NumspisokLVL[4] = inventory->Catalogue();
  inventory->AllMagazinShop[4] = inventory->Shops();
  myInk->LVL = 4;
  // Switching the menu off and on makes it open anew, this time with LVL at 4.
  myInk->garderobMenu->SetActive(false);
  myInk->garderobMenu->SetActive(true);
  player.Play("tap Appearance/Tab3\nexpect \"Star from the sky\"");
  EXPECT_TRUE(inventory->Layer(OutfitType::JEWELRY).Shown());

  // An address that leads to no asset, so the preview of the second outfit fails. The outfit worn
  // before has to stay on, and the hero's picture has to stay opaque.
  inventory->Offered(OutfitType::CLOTHES).addresses.at(1) = "nowhere";
  player.AllowError("AssetReference failed to load.");
  player.Play("tap Appearance/Tab2\ntap Appearance/Next\nwait 2\nlogged \"AssetReference failed to load.\"");
  EXPECT_EQ(Shown(OutfitType::CLOTHES), "homespun");
  EXPECT_EQ(myInk->rawImage->color.a, 1);
}

TEST_F(WardrobeScreens, AShopOfOneJewelShowsItsPrice) {
  Open(24);
  const ItemList jewels = inventory->Shops().ShopUkrasheniya.at(1).Items();
  // Shortening the names is enough to make this a shop of one: the Next button is gone although
  // the other lists keep their length. The jewel then costs 5, which takes 200 to 195.
  jewels.namesRu.resize(1);
  jewels.bought.at(0) = 0;
  jewels.prices.at(0) = 5;
  ReadOnToShop("jewellery", "JewelleryShop/Paid");
  player.Play("absent JewelleryShop/Next\ntap JewelleryShop/Paid\nuntil \"Served.\"\npref is Briliant 195");
}

// An owned item shows no "0" beneath it, but the first outfit shop keeps its label.
TEST_F(WardrobeScreens, AShopOpensWithTheOwnedItemsPriceHidden) {
  Open(24);
  // Both menus are tried with their first and second shop. Of the four, the outfit shop with
  // number 0 alone keeps its label visible.
  const struct {
    engine::Ref<engine::Node> MyInk::* menu;
    std::string_view variable;
    int flip, shop;
    float alpha;
  } cases[] = {
      {&MyInk::garderobDressMenu, InkVar::kOutfitShopNumber, InventoryScrypt::FLIP_CLOTHE, 1, 0},
      {&MyInk::garderobDressMenu, InkVar::kOutfitShopNumber, InventoryScrypt::FLIP_CLOTHE, 0, 1},
      {&MyInk::garderobHairMenu, InkVar::kHairShopNumber, InventoryScrypt::FLIP_HAIR, 1, 0},
      {&MyInk::garderobHairMenu, InkVar::kHairShopNumber, InventoryScrypt::FLIP_HAIR, 0, 0},
  };
  for (const auto& [menu, variable, flip, shop, alpha] : cases) {
    SCOPED_TRACE(fmt::format("{} {}", variable, shop));
    const bool isHair = flip == InventoryScrypt::FLIP_HAIR;
    const ItemList offers =
        isHair ? inventory->Shops().ShopHair.at(shop).Items() : inventory->Shops().ShopDress.at(shop).Items();
    // Marks everything in the shop as owned, so it does not matter which item the menu opens with.
    std::ranges::fill(offers.bought, 1);
    // The shop number has to be set before the menu is reopened, since opening is what picks the
    // shop. The menu is closed at the end of the round so that it does not stay open under the
    // next one.
    myInk->Vars().Set(variable, shop);
    (*myInk.*menu)->SetActive(false);
    (*myInk.*menu)->SetActive(true);
    player.Wait(1);
    const engine::Ref<engine::Text> label = inventory->Controls(flip).buttons.price;
    // The text is "0" in all four cases; a hidden label is merely transparent, so its alpha has to
    // be checked too.
    EXPECT_EQ(label->GetText(), "0");
    EXPECT_EQ(label->color.a, alpha);
    (*myInk.*menu)->SetActive(false);
  }
}

TEST_F(WardrobeScreens, AShopThatTheCatalogueLacksLetsTheStoryGoOn) {
  Open(1);
  // Leaves one outfit shop while the script asks for another. Reaching "Served." proves that the
  // story passes the lacking shop instead of waiting for it.
  inventory->Shops().ShopDress.resize(1);
  player.AllowError("the story has no shop");
  ReadOnToShop("armour", "\"Served.\"");
  player.Play("logged \"the story has no shop\"");
}

TEST_F(WardrobeScreens, TheOutfitShopRemembersTheWornOutfitWhenTheScriptAsks) {
  Open(24);
  // Cleared so that a name found afterwards must have been written by opening the shop.
  myInk->CurrentSlot().Progress->ForcedClothesName.reset();
  myInk->Vars().Set(InkVar::kOutfitLock, 3);
  myInk->garderobDressMenu->SetActive(true);
  player.Wait(1);
  EXPECT_EQ(myInk->CurrentSlot().Progress->ForcedClothesName, inventory->DressNow);
  // The request is consumed: -1 replaces the 3 once the outfit has been noted.
  EXPECT_EQ(myInk->Vars().Text(InkVar::kOutfitLock), "-1");
}

TEST_F(WardrobeScreens, AFailedNamingCanBeRepeatedAndNoNameAtAllKeepsTheSpeaker) {
  player.Play(R"(story script 24 tests/play/ink/names.ink
                 story open 24
                 read until "Poppy..." choosing Appearance/Done NameInput/Confirm)");
  FindScene();
  // Takes the actors out and leaves an empty collection, so confirming fails and the window has to
  // stay. They are put back below, because the next two confirmations need them.
  auto actors = std::exchange(progress->InputNameDescriptors.at(24).Actors, {});
  player.AllowError("");
  player.Play("tap NameInput/Confirm\nwait 2\nexpect NameInput/Confirm");
  progress->InputNameDescriptors.at(24).Actors = std::move(actors);

  for (const char* speaker : {"speaker_poppy", "speaker_silvio"}) {
    player.Play("read until NameInput/Confirm");
    const std::string before = myInk->Vars().Text(speaker);
    // Stands for a player who typed nothing. The names are compared without their look number, so
    // a changed look would not count as a changed name.
    myInk->placeHolderName->SetText("...");
    player.Play("tap NameInput/Confirm\nuntil \"Call me\"");
    EXPECT_EQ(WithoutLookNumber(myInk->Vars().Text(speaker)), WithoutLookNumber(before));
  }
}

TEST_F(WardrobeScreens, ACharactersNewLookReachesEveryVariableThatNamedTheOldOne) {
  Open(24);
  // The look has to be owned before the wardrobe opens, or there would be nothing new to choose
  // for the character.
  progress->GetStoryDataInfo(24).Data->AddRouletteNPCs(0, true);
  const InkVariables vars = myInk->Vars();
  const std::string oldName = vars.Text("speaker_lucan");
  // A second variable now holds the same old name, and the new look has to reach both.
  vars.Set(InkVar::kLeftNpc, oldName);
  OpenWardrobe();

  const auto badge = engine::FindComponent<NpsFromRoulette>();
  const auto won = inventory->GarderobBtnSpriteOn.at(0);
  // The first picture is empty and the second known, so the check below can tell that choosing
  // puts the second one on the button.
  Field<std::array<std::shared_ptr<engine::Sprite>, 2>>(badge, "spritesOnBtn") = {nullptr, won};
  badge->ChooseNpc();
  EXPECT_EQ(Field<engine::Ref<engine::Image>>(badge, "thisBtn")->sprite, won);

  player.Play("tap Character0\nuntil LookDone\nwait 2\ntap LookDone\nuntil Character0\nwait 2");
  EXPECT_NE(vars.Text("speaker_lucan"), oldName);
  EXPECT_EQ(vars.Text(InkVar::kLeftNpc), vars.Text("speaker_lucan"));

  // Too late to open the chooser.
  inventory->VihodGarderobGameBezVibora();
  engine::FindComponent<ChooseNpcFromRoulette>()->ClickOnBtn();
  player.Wait(6);
  // Opening the wardrobe once more shows that the late click left nothing behind that blocks it.
  OpenWardrobe();
}

TEST_F(WardrobeScreens, AVariantOfTheHeroAndTheDrinkEffectComeBackAfterTheWardrobe) {
  Open(24);
  const InkVariables vars = myInk->Vars();
  // The variant applies to the hero, so the hero has to be the one speaking. It is set before the
  // wardrobe opens, which then has to bring it back on leaving.
  vars.Set(InkVar::kSpeaker, vars.Text(InkVar::kHeroName));
  vars.Set(InkVar::kHeroVariant, 1);
  vars.Set(InkVar::kEffect, "4-1-1-0");
  myInk->cam->postProcessing = true;
  OpenWardrobe();
  EXPECT_FALSE(myInk->cam->postProcessing);

  player.Play("tap Wardrobe/Back\nwait 6");
  EXPECT_TRUE(myInk->cam->postProcessing);
  EXPECT_FALSE(myInk->parentDress->IsActive());
  // The layer has to show the variant's own picture again, not the face that was worn in the
  // wardrobe.
  EXPECT_EQ(inventory->Layer(OutfitType::FACE).ShownAddress(),
            inventory->Catalogue().allFaceDrugayaEyes.at(0).allFaceDrugayaEyesFace.at(0).spriteDrugayaGG.at(0));
}

TEST_F(WardrobeScreens, AStorySceneTakesItsFacesFromABundleFile) {
  player.Play("story script 1 tests/play/ink/purchases.ink\nstory open 1");
  // Supplied before the scene has been found, and the flag below is set before any face is chosen,
  // so the faces can come from the bundle.
  SupplyFaceBundleOfStory1();
  ASSERT_TRUE(player.WaitUntil([] { return static_cast<bool>(MyInk::Find()); }, 60));
  FindScene();
  inventory->isAssetBundles = true;
  player.Play("read until Appearance/Done");
  Dress();
  ReadOnToShop("faces", "FaceShop/Next");
  EXPECT_EQ(inventory->Layer(OutfitType::FACE).Shown()->Root().Name(), "Bundled");

  player.AllowError("the bundle has no");
  // The next face is not in the bundle. The error is logged and the face already shown stays on.
  player.Play("tap FaceShop/Next\nwait 1\nlogged \"the bundle has no\"");
  EXPECT_EQ(inventory->Layer(OutfitType::FACE).Shown()->Root().Name(), "Bundled");
}

TEST_F(WardrobeScreens, TheWardrobeSceneReadsABundleFileRestsItsArrowsAndKeepsSilent) {
  Open(1);
  SupplyFaceBundleOfStory1();
  // Keeps the face that was loaded without a bundle and gives it a name of its own, so that it can
  // be recognised in the other scene.
  const auto defaultFace = inventory->Layer(OutfitType::FACE).Shown();
  defaultFace->Root().SetName("Default");
  player.Play("pref set Music 1");
  engine::Library().LoadScene(scenes::StoryWardrobe(1));
  ASSERT_TRUE(player.WaitUntil([] { return static_cast<bool>(engine::FindComponent<PerenosInventory>()); }, 60));
  const auto wardrobe = engine::FindComponent<PerenosInventory>();
  // Set as soon as the component is found, so that the face is taken from the bundle.
  Field<bool>(wardrobe, "isAssetBundles") = true;
  player.Play("until \"Frost\"\nwait 1");
  EXPECT_TRUE(wardrobe->templateFace->Name().starts_with("Bundled"));
  EXPECT_EQ(engine::Get<engine::AudioMixer>().MasterVolume(), 0);

  wardrobe->motanieVpravoGarderobGame();
  player.Wait(0.2);
  // Comes 0.2 seconds after the first flip, while the arrows still rest. One step leads from
  // "Frost" to "Ember"; a second one would have gone past it.
  wardrobe->motanieVpravoGarderobGame();
  player.Play("wait 1\nexpect \"Ember\"");

  // With the template exchanged, GetFace has to build the face anew from this field and not keep
  // the bundled one.
  Field<std::shared_ptr<engine::Template>>(wardrobe, "FGG") = defaultFace;
  wardrobe->GetFace();
  EXPECT_TRUE(wardrobe->templateFace->Name().starts_with("Default"));
}

}  // namespace
}  // namespace game
