/*
 * Plays the rules of several stories by number inside the scene of story 24, which lends its art,
 * catalogue and tables. The fixture first gives story 24 a test script. Open then relabels the
 * catalogue, starts story 24, switches the stored number and slot to the wanted story, and copies
 * the lender's tables once the controller exists. From there the tests steer the script through
 * its ink variables and check scene objects, preferences, saved progress and the server's log.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Player.h"
#include "engine/Engine.h"
#include "engine/base/Strings.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progress/ProgressService.h"

#include "game/story/controller/LevelTable.h"
#include "game/story/controller/MyInk.h"
#include "game/story/controller/StoryKeys.h"
#include "game/story/tap/TurnOnOffTapMouseConstructor.h"
#include "game/wardrobe/engine/InventoryScrypt.h"
#include "ink/Story.h"

namespace game {
namespace {

constexpr int kLender = 24;
constexpr int kBooks = 3;
constexpr int kChapters = 7;

/// The rules of the stories that are not released, played with the scene, art and catalogues of one that is.
class OlderStories : public testing::Test {
 protected:
  // Runs as the fixture is built, so the script is in place before any test can open the story.
  OlderStories() { player.Play(fmt::format("story script {} tests/play/ink/older-stories.ink", kLender)); }

  void Open(int story) {
    // std::exchange returns the old flag, so only the first call relabels. Later calls in one test
    // must name the same story, because the catalogue keeps the label of the first.
    if (!std::exchange(_isRelabelled, true)) RelabelAssets(story);
    player.Play(fmt::format("story open {}", kLender));
    // The launch itself is for the lender. The number and the slot are switched before the wait
    // for MyInk, so that the controller comes up under the wanted story, and the tables follow
    // last because they are written into that controller.
    engine::Prefs().SetInt(pref::kStoryNumber, story);
    engine::Inject<ProgressService>()->UpdateCurrentSlot(story);
    ASSERT_TRUE(player.WaitUntil([] { return static_cast<bool>(MyInk::Find()); }, 60));
    myInk = MyInk::Find();
    LendTables(story);
  }

  void OpenAtFirstLine(int story) {
    Open(story);
    player.Play("until \"First.\"\nwait 1");
  }

  /// Taps, and yields the seconds until the next line is waiting in its turn.
  double NextLine() {
    // The tests tell by this time whether a move held the line back: under 2 means that it did
    // not, over 3.5 that it did. A line that never comes is recorded as a failure, and the time is
    // still returned.
    const double start = engine::GameTime();
    player.Play("tap 540 900");
    EXPECT_TRUE(player.WaitUntil([&] { return myInk->EnableMouseTap->IsOpen(); }, 20));
    return engine::GameTime() - start;
  }

  // Searches everything under the parent of the current location. The street has to be placed
  // first and the name has to exist in it, as the result is dereferenced at once.
  engine::Node& Street(std::string_view name) const {
    return *myInk->objectFromLocation->Parent()->FindDescendant(name);
  }
  InkVariables Vars() const { return myInk->Vars(); }

  playtest::Player player{{}};
  engine::Ref<MyInk> myInk;

 private:
  // Rewrites the first Story24.json found under the player's folder: for story 7,
  // ForAllLoadInHistory24 becomes ForAllLoadInHistory7. It returns right after the write, so the
  // walk does not go on through a folder that has just changed.
  void RelabelAssets(int story) {
    for (const auto& file : std::filesystem::recursive_directory_iterator(player.HostFolder())) {
      if (file.path().filename() != fmt::format("Story{}.json", kLender)) continue;
      std::stringstream catalogue;
      // The whole text is read before the link is removed. With the link gone, the write below
      // makes a new file instead of changing the built content behind it.
      catalogue << std::ifstream(file.path()).rdbuf();
      std::filesystem::remove(file);  // It is a link into the built content.
      std::ofstream(file.path()) << engine::ReplaceAll(catalogue.str(), fmt::format("ForAllLoadInHistory{}", kLender),
                                                       fmt::format("ForAllLoadInHistory{}", story));
      return;
    }
  }

  void LendTables(int story) {
    // For another story this is a copy, so the changes below leave the lender's own entry alone.
    NumLevel& level = myInk->numberLevel[story] = myInk->numberLevel.at(kLender);
    // Books and chapters are indexed from 1, hence the extra entry: 3 books of 7 chapters need 4
    // by 8 entries. Each repeats the lender's book 1, chapter 1, and the filler is built before
    // assign replaces the table it is taken from.
    level.numBook.assign(kBooks + 1, {std::vector(kChapters + 1, level.numBook[1].seriiSprites[1])});
    myInk->KatForLoading.assign(kBooks + 1, {std::vector(kChapters + 1, myInk->KatForLoading[1].NumKat[1])});
    InventoryScrypt& inventory = *myInk->inventoryScrypt;
    inventory.NumspisokLVL[story] = inventory.NumspisokLVL.at(kLender);
    inventory.AllMagazinShop[story] = inventory.AllMagazinShop.at(kLender);
  }

  bool _isRelabelled = false;
};

TEST_F(OlderStories, StorySevenDropsTheChoicesSavedInOneChapter) {
  OpenAtFirstLine(7);
  Vars().Set("toBook", 3);
  Vars().Set("toChapter", 6);
  // Book 3, chapter 6 lies within the lent tables. The update turns the empty list of saved
  // choices into [7], with char(34) standing for the double quote that would end the quoted step.
  // The count of 1 proves that the edit took hold, so reading on afterwards shows that the choice
  // was dropped.
  player.Play(R"~(read until @EndOfChapter
                  restart
                  server sql "UPDATE slots SET progress = json_set(progress, '$.ChapterProgress', replace(progress ->> 'ChapterProgress', 'currentChoices' || char(34) || ':[]', 'currentChoices' || char(34) || ':[7]')) WHERE story_id = 7"
                  server expect "SELECT count(*) FROM slots WHERE progress LIKE '%:[7]%'" "1")~");
  player.Play("allow SelectSpriteByVariable");  // The lender has no cover for a third book.
  Open(7);
  player.Play("read until \"And on.\"");
}

TEST_F(OlderStories, StoryTenReportsALostPlaceOnce) {
  OpenAtFirstLine(10);
  EXPECT_TRUE(myInk->vNSwitchWardrobeConstructor && !myInk->nNVNSwitchWardrobeConstructor);
  Vars().Set("toBook", 2);
  Vars().Set("toChapter", 1);
  // MustBe holds story, book and chapter of the place that the chapter's end leads to: 10-2-1.
  // Setting the slot back to book 1 makes the saved place disagree with it.
  player.Play(R"(read until @EndOfChapter
                 pref is MustBe "10-2-1"
                 restart
                 server sql "UPDATE slots SET book = 1 WHERE story_id = 10")");
  Open(10);
  // The logged line begins with the expected place, 10-2-1, followed by the one found, 10-1-1. The
  // count of 1 shows that it was reported once, and the key checked below is gone, so nothing is
  // left to report again.
  player.Play(R"(until "Next chapter."
                 server expect "SELECT count(*), max(line) FROM log_lines WHERE line LIKE '10-2-1%'" "1,10-2-1__10-1-1_SohranenieVKonceGlavi_6")");
  EXPECT_FALSE(engine::Prefs().HasKey(pref::kExpectedPosition));
}

TEST_F(OlderStories, StoryFourteenShowsTheFaceLayerFromItsSecondBook) {
  OpenAtFirstLine(14);
  EXPECT_TRUE(myInk->nNVNSwitchWardrobeConstructor && !myInk->vNSwitchWardrobeConstructor);
  player.Play("story place story/fixtures/street");
  // Scar is settled when ScarredFace is turned on, so each round ends by turning it off; otherwise
  // the second round would not choose again with the new book.
  for (const int book : {1, 2}) {
    myInk->Book = book;
    Street("ScarredFace").SetActive(true);
    EXPECT_EQ(Street("Scar").IsActive(), book == 2);
    Street("ScarredFace").SetActive(false);
  }
}

TEST_F(OlderStories, StoryNineteenRefilesALookAndLeadsOnFromTheEndOfItsFirstEdition) {
  Open(19);
  auto& looks = engine::Inject<ProgressService>()->GetStoryDataInfo(19).Data->PremiumNPCs;
  // Put in after the opening but before the first line, by which time the look must have been
  // refiled to WardrobeId 2.
  looks = {{19, 1, 0}};
  player.Play("until \"First.\"\nwait 1");
  EXPECT_EQ(engine::Inject<ProgressService>()->GetStoryDataInfo(19).Data->PremiumNPCs.at(0).WardrobeId, 2);

  Vars().Set("atEndOfEdition", 1);
  Vars().Set(InkVar::kPhoneCall, 1);
  // Story 24's scene has no phone, so the line that rings goes into a box, with an error for the script's author.
  player.Play(
      "allow \"a phone that the story does not have\"\nread until \"Second.\"\nlogged \"a phone that\"\nwait 1");

  // Such a reader's save stands on an intro that nothing follows.
  myInk->story->Continue();
  // The state is taken one step beyond the line on screen and stored as the save by hand, before
  // the pause and restart that bring the reader back to it.
  myInk->savedJson = myInk->story->SaveState();
  player.Play("pause 1\nrestart");
  Open(19);
  player.Play("read until \"The added chapter.\"");
}

TEST_F(OlderStories, LayersPropsAndVehiclesMoveBeforeTheirLine) {
  OpenAtFirstLine(2);
  EXPECT_EQ(Vars().Text("Ignas"), "Ignace Sink_13");
  player.Play("story place story/fixtures/street\nwait 2.5");
  const auto controllerOf = [&](std::string_view name) {
    return Street(name).Get<engine::Animator>()->GetController();
  };

  // With kOldLayersDelayed set, the line does not wait for the layer: it arrives in under 2
  // seconds while SloyLocation[1] is still off, and the layer is on 3.5 seconds later.
  Vars().Set(InkVar::kOldLayerSwitch[1], 2);
  Vars().Set(InkVar::kOldLayersDelayed, 1);
  Vars().Set("sloi2", 1);
  EXPECT_LT(NextLine(), 2);
  EXPECT_TRUE(Street("Lamp").IsActive() && !Street("Sign").IsActive() && !myInk->SloyLocation[1]->IsActive());
  player.Wait(3.5);
  EXPECT_TRUE(myInk->SloyLocation[1]->IsActive());

  // Now the line waits for the moves and takes more than 3.5 seconds. Cart and Stranger must both
  // have been given the Ischeznovenie controller by then.
  Vars().Set(InkVar::kAllOldLayers, 4);
  Vars().Set(InkVar::kOldLayerFade[2], 2);
  Vars().Set(InkVar::kPropAppearance, 2);
  EXPECT_GT(NextLine(), 3.5);
  EXPECT_TRUE(Street("Sign").IsActive());
  EXPECT_EQ(controllerOf("Cart"), myInk->Ischeznovenie);
  EXPECT_EQ(controllerOf("Stranger"), myInk->Ischeznovenie);
  EXPECT_EQ(myInk->panel->ChildCount(), 1) << "two things moved, but the line comes once";

  // The fade is set back to 0, so the wait that follows belongs to the vehicle. The line after it
  // is quick again, which shows that the bus drives once, and "Fifth." shows that no line was
  // skipped or repeated.
  Vars().Set(InkVar::kOldLayerFade[2], 0);
  Vars().Set(InkVar::kVehicle, 1);
  EXPECT_GT(NextLine(), 3.5);
  EXPECT_GT(Street("Bus").WorldPosition().x, 3);
  EXPECT_LT(NextLine(), 2);
  EXPECT_EQ(myInk->NewText, "Fifth.");
}

TEST_F(OlderStories, TheSinglePlateTakesTheFirstGatesValueAndTheLastGatesIcon) {
  OpenAtFirstLine(kLender);
  player.Play("story place story/fixtures/street");
  Vars().Set("Clown", 7);
  // Two gates are opened for one plate: gate 0 with number 1 and gate 2 with number 2. The plate
  // must show 7, the value of Clown, from gate 0, and the heart icon from gate 2.
  for (const int plate : {0, 2}) {
    Vars().Set(InkVar::kStatButton[plate], plate);
    Vars().Set(InkVar::kStatNumber[plate], plate == 0 ? 1 : 2);
  }
  // Turned on only after the variables are set, since the plate is filled from them when it
  // appears.
  Street("OwnStat").SetActive(true);
  EXPECT_EQ(Street("Value").Get<engine::Text>()->GetText(), "7");
  EXPECT_EQ(Street("Icon").Get<engine::Image>()->sprite->Name(), "heart");
}

}  // namespace
}  // namespace game
