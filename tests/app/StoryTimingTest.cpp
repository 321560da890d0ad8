/*
 * Plays a short story in the running game and measures, in game time, how long it takes to answer
 * taps. The fixture stops at the line "First." and keeps the scene's MyInk; the tests then tap,
 * wait for a condition and compare the elapsed seconds with the expected ones, allowing a few
 * frames of slack. Tap gate, typing, hint, music fade and location change are covered this way.
 * The last test starts its own player on another story and checks the wallet label.
 */
#include <gtest/gtest.h>

#include "Player.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "game/story/controller/MyInk.h"
#include "game/story/tap/TurnOnOffTapMouseConstructor.h"
#include "game/story/view/TextAndImageinInkText.h"

namespace {

constexpr engine::Vec2 kFreeSpot{540, 1600};
constexpr double kFrame = 1.0 / 60;

/// The real game, standing at the first line of a four-line story.
class StoryTiming : public testing::Test {
 protected:
  void SetUp() override {
    player.Play("story script 24 tests/play/ink/timing.ink\nstory open 24\nuntil \"First.\"");
    myInk = game::MyInk::Find();
  }

  // ASSERT_TRUE returns from this helper alone: if the gate stays shut for 10 seconds, no tap is
  // made and the calling test still runs on.
  void TapWhenOpen() {
    ASSERT_TRUE(player.WaitUntil([&] { return myInk->EnableMouseTap->IsOpen(); }, 10));
    player.Tap(kFreeSpot);
  }

  // Uses EXPECT because ASSERT needs a function that returns void. After a timeout the caller
  // still gets the time waited, so its own comparison fails as well.
  double SecondsUntil(const std::function<bool()>& condition) {
    const double start = engine::GameTime();
    EXPECT_TRUE(player.WaitUntil(condition, 100));
    return engine::GameTime() - start;
  }

  // Declared before myInk, so it is destroyed after it.
  playtest::Player player{{}};
  engine::Ref<game::MyInk> myInk;
};

TEST_F(StoryTiming, TwoQuickTapsAdvanceOneLineAndTheHintComesAfterAMinute) {
  TapWhenOpen();
  player.Tap(kFreeSpot);
  // The clock starts after the second tap, so a hint between 55.5 and 58.5 seconds passes. Had
  // that tap counted too, the text below would be past "Second.".
  EXPECT_NEAR(SecondsUntil([&] { return myInk->palecTimer->IsActive(); }), 57, 1.5);
  EXPECT_EQ(myInk->NewText, "Second.");

  TapWhenOpen();
  EXPECT_FALSE(myInk->palecTimer->IsActive());
}

TEST_F(StoryTiming, TypingStartsAfterAQuarterOfTheBoxsClipAndTapsCountFromItsEnd) {
  const auto oldView = myInk->textAndImageinInkText;
  TapWhenOpen();
  // The change of view marks the moment the new line's box exists, which is the zero point for the
  // 0.2 seconds below.
  SecondsUntil([&] { return myInk->textAndImageinInkText != oldView; });
  const auto label = myInk->textAndImageinInkText->meshtxtinImageinDialogPodskazka;
  EXPECT_NEAR(SecondsUntil([&] { return label->visibleCharacters > 0; }), 0.2, 3 * kFrame);
  // Counted from the first visible character, not from the tap, because the measurement above
  // ended there.
  EXPECT_NEAR(SecondsUntil([&] { return myInk->EnableMouseTap->IsOpen(); }), 0.6, 3 * kFrame);
}

TEST_F(StoryTiming, ALineThatArrivedUnderTheMenuDoesNotJamItsLaterClosing) {
  TapWhenOpen();
  for (const bool afterShop : {false, true}) {
    // Both values are forced before the menu opens, since the gate has to open after closing in
    // either case. The streamed value tells which round failed.
    myInk->RazreshenieNaTap = afterShop;
    myInk->OpenSettings();
    player.Play("wait 2\ntap CloseMenu\nwait 1.5");
    EXPECT_TRUE(myInk->EnableMouseTap->IsOpen()) << afterShop;
  }
}

TEST_F(StoryTiming, ALineThatArrivesUnderAPanelHoldingTheTapsLeavesTheStoryWhereItIs) {
  TapWhenOpen();
  // A panel laid over the story at once, with no menu beneath it, while the next line is still arriving.
  auto panel = std::make_shared<engine::Object>();
  myInk->EnableMouseTap->Hold(*panel);
  player.Play("wait 2");
  EXPECT_FALSE(myInk->EnableMouseTap->IsOpen());
  player.Tap(kFreeSpot);
  player.Play("wait 1");
  EXPECT_EQ(myInk->NewText, "Second.");

  // A gate opened under the panel stays shut for the story until the panel lets go, or is gone.
  myInk->EnableMouseTap->TurnOnTap();
  EXPECT_FALSE(myInk->EnableMouseTap->IsOpen());
  // This was the sole shared pointer to the panel, so the panel is destroyed without having
  // released its hold, and the gate has to notice that by itself.
  panel.reset();
  EXPECT_TRUE(myInk->EnableMouseTap->IsOpen());
}

TEST_F(StoryTiming, MusicFadesAndTheLocationSwapsInTheDark) {
  const auto music = myInk->ZBukivoiObjekt;
  TapWhenOpen();
  TapWhenOpen();
  // 67 frames are about 1.1 seconds and the 250 below about 4.2. The volume is compared exactly,
  // so the fade has to end on 0 and on 1, not near them.
  EXPECT_NEAR(SecondsUntil([&] { return music->Volume() == 0; }), 67 * kFrame, 4 * kFrame);
  EXPECT_NEAR(SecondsUntil([&] { return music->Volume() == 1; }), 250 * kFrame, 6 * kFrame);
  EXPECT_EQ(music->Clip()->Name(), "collector");
  EXPECT_TRUE(music->IsPlaying());

  const auto oldLocation = myInk->udalitLocation;
  const auto oldLine = myInk->storyTextMy;
  TapWhenOpen();
  EXPECT_NEAR(SecondsUntil([&] { return myInk->ActivePanelZatemnenie->IsActive(); }), 0.5, 4 * kFrame);
  const float length = myInk->DarkeningLength();
  // Nothing reassigns oldLocation; the Ref turns false when the location itself is gone. That has
  // to happen halfway through the darkening, when the cover is fully opaque.
  EXPECT_NEAR(SecondsUntil([&] { return !oldLocation; }), length / 2, 4 * kFrame);
  EXPECT_EQ(myInk->DarkeningColor().a, 1);
  // The reference can be empty between two lines, so a mere difference from oldLine would not
  // prove that the new one is there.
  const auto hasNewLine = [&] { return myInk->storyTextMy && myInk->storyTextMy != oldLine; };
  EXPECT_NEAR(SecondsUntil(hasNewLine), length / 2 + 0.5, 4 * kFrame);

  EXPECT_TRUE(player.WaitUntil([&] { return myInk->goForMelody->IsPlaying(); }, 1)) << "a melody tied to the typing";
}

}  // namespace

namespace {

TEST(PaidChoice, TheWalletShowsTheNewBalanceAsThePurchaseCompletes) {
  playtest::Player player{{}};
  player.Play("story script 24 tests/play/ink/choices.ink\nstory open 24\nuntil \"Watch\"\nwait 2");
  const auto myInk = game::MyInk::Find();
  EXPECT_EQ(myInk->SkolkoAlmazov->GetText(), "200");
  player.Play("tap \"Everything I own\"");
  // No further wait follows: the label has to be right as soon as the balance is seen at 0.
  ASSERT_TRUE(player.WaitUntil([&] { return myInk->briliant == 0; }, 10));
  EXPECT_EQ(myInk->SkolkoAlmazov->GetText(), "0");
}

}  // namespace
