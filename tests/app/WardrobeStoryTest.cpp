

/*
 * Sets the script variables that grant, lock, query and switch outfits and checks the progress
 * data, the wardrobe's lists and the look that follow. Most values go through Line, which stores
 * them, runs the handlers and waits; many requests are answered by overwriting the same variable.
 * Rewards, list building and seeding are called directly instead. Stories 24 and 1 differ in their
 * rules, and the legacy script, whose indexed variable is hidden, takes the older switching path.
 */
#include "engine/audio/AudioSource.h"
#include "game/story/controller/LevelTable.h"
#include "game/wardrobe/data/AddAllInWardrobeConstructor.h"
#include "game/wardrobe/data/HairCode.h"
#include "game/wardrobe/data/KupitNaryad.h"
#include "game/wardrobe/data/SwitchWardrobeConstructor.h"
#include "game/wardrobe/data/WardrobeService.h"
#include "tests/app/WardrobeInStory.h"

namespace game {
namespace {

TEST_F(WardrobeInStory, TheServersFreeFlagMakesOutfitsAndRoomsFree) {
  // Inserted before the story opens, because the free prices are expected right after opening.
  player.Play("server sql \"INSERT INTO free_stories VALUES (24)\"");
  Open(24);
  EXPECT_TRUE(inventory->isFreeChoise);
  EXPECT_EQ(inventory->Listed(OutfitType::CLOTHES).prices, (Numbers{0, 0}));
  EXPECT_EQ(inventory->Shops().ShopRoom.at(0).numRoomBuy, (Numbers{0, 0, 0}));
}

TEST_F(WardrobeInStory, GrantsAndRewardsReachTheRightWardrobes) {
  Open(24);
  // The second number names wardrobe 0, yet hair 9 has to land in wardrobe 1 and hair 11 in
  // wardrobe 0: the hair decides. Clothes follow the number, as the next grant shows.
  Line(InkVar::kIndexedOutfitGrant, "24-0-2-9,11");
  EXPECT_TRUE(progress->Available(24, 1).HasHair(9) && progress->Available(24, 0).HasHair(11));
  Line(InkVar::kIndexedOutfitGrant, "24-1-1-3");
  EXPECT_TRUE(progress->Available(24, 1).HasClothes(3));
  EXPECT_FALSE(progress->Available(24, 0).HasClothes(3));
  Line(InkVar::kIndexedOutfitGrant, "24-2-1-3");
  player.Play("logged \"Wardrobe 2 out of range\"");

  // Outfit 3 was granted to wardrobe 1 alone, so the answer here is -1, not owned. After the
  // reward below, the same question gives -2, owned.
  Line(InkVar::kOwnsOutfitQuestion, 3);
  EXPECT_EQ(myInk->Vars().Text(InkVar::kOwnsOutfitQuestion), "-1");
  const auto prizes = engine::Node::Create("Prizes")->Add<KupitNaryad>();
  prizes->NumThing = static_cast<int>(OutfitType::CLOTHES);
  prizes->NumHistory = 24;
  prizes->NumInSpisok = 3;
  prizes->kupitNaryad();
  Line(InkVar::kOwnsOutfitQuestion, 3);
  EXPECT_EQ(myInk->Vars().Text(InkVar::kOwnsOutfitQuestion), "-2");
}

TEST_F(WardrobeInStory, AWonLookIsUploadedAndTheScriptCanAskAboutIt) {
  Open(24);
  Line(InkVar::kOwnsNpcLookQuestion, 0);
  EXPECT_EQ(myInk->Vars().Text(InkVar::kOwnsNpcLookQuestion), "-1");

  const auto prizes = engine::Node::Create("Prizes")->Add<KupitNaryad>();
  prizes->NumThing = KupitNaryad::kNpcLook;
  prizes->NumHistory = 24;
  prizes->kupitNaryad();
  // Uploads what the line above changed in the progress, so the order matters for the query that
  // follows.
  prizes->PostDataToServer();
  player.Play(R"(server expect "SELECT data ->> '$.RouletteNPCs.0.IsClaimed' FROM stories WHERE story_id = 24" "1")");
  Line(InkVar::kOwnsNpcLookQuestion, 0);
  EXPECT_EQ(myInk->Vars().Text(InkVar::kOwnsNpcLookQuestion), "-2");

  myInk->CurrentSlot().Progress->MiniGameFragmentsData = "3";
  Line(InkVar::kResetFragments, 1);
  EXPECT_EQ(myInk->CurrentSlot().Progress->MiniGameFragmentsData, "-1");
}

// Under the filter a face's place in the list is not its id, and the switch goes by the id.
TEST_F(WardrobeInStory, TheFaceOutlastsTheBoughtOnlyFilterAndASwitch) {
  // Set before the story opens, so the filter already shapes the list at the appearance choice.
  player.Play("pref set AllByuedAvailable24 1");
  OpenAppearanceChoice(24);
  player.Play("tap Appearance/Previous\nwait 1");
  Dress();
  // numberFace is a place in the filtered list; reading that entry's address proves that it still
  // leads to the face the script has stored.
  EXPECT_EQ(inventory->ListForEyesPlayer.at(myInk->numberFace)->SpriteEyesPlayer.at(0),
            myInk->Vars().Text(InkVar::kFaceAddress));

  OpenWardrobe();
  player.Play("tap Wardrobe/Done\nwait 5");
  // Switches wardrobes after a visit that changed nothing; the same face has to come along.
  Line(InkVar::kIndexedWardrobe, 1);
  EXPECT_EQ(Shown(OutfitType::FACE), "umber_hazel");
}

// The script's colour picks the variant whichever colour is worn; the bought-only filter hides even the worn item.
TEST_F(WardrobeInStory, TheWardrobeListsBySchemeNotByWhatIsWorn) {
  Open(24);
  AddAllInWardrobeConstructor& lists = *myInk->AddAllInWardrobeConstructor;
  // Two different colours are tried, so at least one of them is not the colour worn.
  for (const int color : {2, 1}) {
    SCOPED_TRACE(color);
    myInk->Vars().Set(InkVar::kHairColor, color);
    lists.GetHairs();
    EXPECT_EQ(inventory->numColor, color);
    // numHair is an index into the list of variants, while numHairForChoose is the hairstyle. Both
    // have to point to the same hair, in the colour asked for.
    const HairCode chosen = inventory->listHairWithNumColor.at(inventory->numHair);
    EXPECT_EQ(chosen.color, color);
    EXPECT_EQ(chosen.group, inventory->numHairForChoose);
  }

  constexpr int kVelvet = 2;
  // Makes the outfit available and then worn, but not bought. With the filter on it therefore
  // drops out and the selection falls back to 0; with the filter off it is found again.
  progress->Available(24, 0).AddClothes(kVelvet);
  myInk->CurrentSlot().Progress->CurrentOutfit.GetWardrobe(0).Clothes = "Гранатовый бархат";
  inventory->AllByuedAvailable = 1;
  lists.GetClothes();
  EXPECT_FALSE(inventory->Listed(OutfitType::CLOTHES).Find("Гранатовый бархат"));
  EXPECT_EQ(inventory->NumDress, 0);
  inventory->AllByuedAvailable = 0;
  lists.GetClothes();
  EXPECT_EQ(inventory->Listed(OutfitType::CLOTHES).Key(inventory->NumDress), "Гранатовый бархат");
}

TEST_F(WardrobeInStory, AMissingWardrobeIsSeededOnce) {
  Open(24);
  // Imitates a save that lacks the second wardrobe. The first call fills it and returns true; the
  // second finds it in place and returns false.
  myInk->CurrentSlot().Progress->AvailableHeroOutfits.Wardrobes.erase(1);
  const engine::Inject<WardrobeService> service;
  EXPECT_TRUE(service->EnsureWardrobeProgressOnStoryStart(*myInk, 24));
  EXPECT_FALSE(service->EnsureWardrobeProgressOnStoryStart(*myInk, 24));
  // The hairs are taken over from wardrobe 0, whereas the clothes begin with outfit 0 alone.
  EXPECT_EQ(progress->Available(24, 1).Indexes(OutfitType::HAIR), progress->Available(24, 0).Indexes(OutfitType::HAIR));
  EXPECT_EQ(progress->Available(24, 1).Indexes(OutfitType::CLOTHES), Numbers{0});
  EXPECT_EQ(myInk->CurrentSlot().Progress->CurrentOutfit.GetWardrobe(1).Clothes, "Арлекин");
}

TEST_F(WardrobeInStory, ALegacyScriptSurvivesABadGrantAndSwitchesToTheSavedLook) {
  Open(24, Script::Legacy);
  // Two parts where a full grant has four. The variable goes back to its default, and the complete
  // grant after it still works.
  Line(InkVar::kLegacyOutfitGrant, "24-1");
  EXPECT_EQ(myInk->Vars().Text(InkVar::kLegacyOutfitGrant), WardrobeService::DEFAULT_OUTFIT_STRING);
  Line(InkVar::kLegacyOutfitGrant, "24-0-1-1");
  EXPECT_EQ(inventory->Listed(OutfitType::CLOTHES).Count(), 3);

  // Written before the switch, which has to dress the hero from the look saved for wardrobe 1.
  myInk->CurrentSlot().Progress->CurrentOutfit.GetWardrobe(1).Clothes = "Алыйфрак";
  Line(InkVar::kLegacyWardrobe, 1);
  EXPECT_EQ(Shown(OutfitType::CLOTHES), "ringmistress");
  EXPECT_EQ(myInk->CurrentSlot().Progress->CurrentWardrobe, 1);
}

TEST_F(WardrobeInStory, TheFaceOnlySwitchesCarryTheLookOfTheWardrobeBeingLeft) {
  Open(24, Script::Legacy);
  HeroOutfit& outfits = myInk->CurrentSlot().Progress->CurrentOutfit;
  myInk->Vars().Set(InkVar::kFace, 2);
  inventory->numEyes = 1;
  // Having this object in place selects the kind of switch. It is reset further down before the
  // other kind is created, so the two are never both present.
  myInk->vNSwitchWardrobeConstructor = std::make_shared<VNSwitchWardrobeConstructor>(*myInk);
  Line(InkVar::kLegacyWardrobe, 1);
  EXPECT_EQ(Shown(OutfitType::FACE), "umber_green");
  // The outfit of wardrobe 0 was copied to wardrobe 1, the one being entered.
  EXPECT_EQ(outfits.GetWardrobe(1).Clothes, outfits.GetWardrobe(0).Clothes);

  // Makes the two wardrobes differ, so the copy back to wardrobe 0 can be seen.
  outfits.GetWardrobe(1).Hair = "changed meanwhile";
  myInk->vNSwitchWardrobeConstructor.reset();
  myInk->nNVNSwitchWardrobeConstructor = std::make_shared<NnvnSwitchWardrobeConstructor>(*myInk);
  Line(InkVar::kLegacyWardrobe, 0);
  EXPECT_EQ(outfits.GetWardrobe(0).Hair, "changed meanwhile");
  // Index 2 is the value given to kFace above; the stored address has to follow it through both
  // switches.
  EXPECT_EQ(myInk->Vars().Text(InkVar::kFaceAddress), inventory->spisokFaceFileName.at(2));
}

TEST_F(WardrobeInStory, TheEarlyStoriesLocksHaveSpecialValues) {
  Open(1);
  // Lock 7 puts on an outfit and also closes the wardrobe, and lock 0 undoes both. Lock 3 is
  // answered with -1, and lock 4 after 6 brings the first outfit back.
  Line(InkVar::kOutfitLock, 7);
  EXPECT_EQ(Shown(OutfitType::CLOTHES), "mail");
  EXPECT_TRUE(myInk->otkluchitGarderob);
  Line(InkVar::kOutfitLock, 0);
  EXPECT_EQ(Shown(OutfitType::CLOTHES), "homespun");
  EXPECT_FALSE(myInk->otkluchitGarderob);

  Line(InkVar::kOutfitLock, 3);
  EXPECT_EQ(myInk->Vars().Text(InkVar::kOutfitLock), "-1");
  Line(InkVar::kOutfitLock, 6);
  Line(InkVar::kOutfitLock, 4);
  EXPECT_EQ(Shown(OutfitType::CLOTHES), "homespun");

  // A reference to the level's own list, so the assignment below changes what the lock finds
  // there.
  Texts& hair = myInk->Level().NameNesmenyamayaPricheska;
  hair.at(1) = hair.back();
  Line(InkVar::kHairLock, 6);
  EXPECT_EQ(Shown(OutfitType::HAIR), "waves_copper");
  // Unlike outfit lock 7, a hair lock leaves the wardrobe open.
  EXPECT_FALSE(myInk->otkluchitGarderob);
}

TEST_F(WardrobeInStory, ATabSwitchDropsThePressedPurchaseAndTheMusicChangesHands) {
  Open(1);
  player.Play(
      "include tests/play/common/open-wardrobe.play\ntap Tab1\ntap Next\nwait 1\ntap Tab2\ntap Next\nuntil Paid\nwait "
      "1");
  // The wardrobe's own source plays at full volume while the story's music has stopped; leaving
  // reverses this, as the last two checks show.
  EXPECT_EQ(inventory->audioSourceGarderob->Volume(), 1);
  EXPECT_FALSE(myInk->ZBukivoiObjekt->IsPlaying());

  // Starts the purchase and changes the tab at once. Two seconds later the balance is still 200,
  // so it was dropped; the same outfit bought by a tap then leaves 188.
  inventory->ZapuskNuzhnogoMetoda();
  inventory->WhatChooseBodyGarderobGame(1);
  player.Play(
      "wait 2\npref is Briliant 200\ntap Tab2\ntap Paid\nwait 2\npref is Briliant 188\ntap Wardrobe/Back\nwait 7");
  EXPECT_EQ(Shown(OutfitType::CLOTHES), "wolf_cloak");
  // The hair flipped to before the outfit was bought is worn as well, so the dropped purchase cost
  // no other choice.
  EXPECT_EQ(Shown(OutfitType::HAIR), "braid_copper");
  EXPECT_FALSE(inventory->audioSourceGarderob->IsPlaying());
  EXPECT_EQ(myInk->ZBukivoiObjekt->Volume(), 1);
}

}  // namespace
}  // namespace game
