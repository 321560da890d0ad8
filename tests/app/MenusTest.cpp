// The menus' rules and operations that no tap reaches with the shipped stories, run inside the real game.
#include <gtest/gtest.h>

#include "Player.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/INotifications.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "game/economy/KeyRefillTimer.h"
#include "game/economy/ads/IAdService.h"
#include "game/economy/ads/NewReklamaScript.h"
#include "game/economy/rewards/StartupSteps.h"
#include "game/fortune/FortuneWheel.h"
#include "game/fortune/OpenFortuneWheelNew.h"
#include "game/fortune/PhpFortune.h"
#include "game/fortune/RestoredSuperPrize.h"
#include "game/home/NameSpaceMain.h"
#include "game/home/NewHomeSceneScript.h"
#include "game/home/page/NewBtnScriptForOpenHistoryScene.h"
#include "game/home/page/StoryStats.h"
#include "game/home/settings/ScripForSettings.h"
#include "game/progress/ProgressService.h"

namespace {

using namespace game;
using namespace std::chrono_literals;
using engine::FindComponent;

/// A guest on the home screen.
class Menus : public testing::Test {
 protected:
  void SetUp() override { Include("new-player"); }

  void Include(const std::string& name) { player.Play("include tests/play/common/" + name + ".play"); }

  // Keeps the game running until the task is done, because only then is its value read. On a
  // timeout the assertion leaves this helper alone: the failure is recorded, but the calling test
  // goes on with its next line.
  template <class T>
  void Finish(const engine::Task<T>& task) {
    ASSERT_TRUE(player.WaitUntil([&] { return task.IsDone(); }, 20));
    task.Value();
  }

  /// Opens the page of story 25, as if it were out and the reader stood before a closed chapter.
  void OpenFreeStory(int keys) {
    // The rows go straight into the server's database, so the restart has to follow them for the
    // game to load the new key count, the story and its slot.
    player.Play(fmt::format(R"(
        server sql "UPDATE players SET keys = {}"
        server sql "INSERT INTO stories SELECT id, 25, 0, json_object('IsOpenedStory', json('true')) FROM players"
        server sql "INSERT INTO slots SELECT id, 25, 0, NULL, 1, 1, 1, json_object() FROM players"
        restart
        until AllRow
        gone Accounts/Dimming)",
                            keys));
    // Story 25 borrows the descriptor of story 24. The change is made in the running game's
    // service, so it comes after the restart and before the page is opened.
    auto& descriptors = engine::Inject<ProgressService>()->StoryDescriptors;
    descriptors[25] = descriptors.at(24);
    FindComponent<NewHomeSceneScript>()->ZapuskChooseHistory();
    FindComponent<NewHomeSceneScript>()->OpenHistory(25);
    // It has no content, so a launch gets as far as the error panel.
    player.Play("scene OpenHistoryScene\ngone Panels/Curtain\nallow \"Story25\"");
  }

  // gtest builds the fixture anew for each test, so no test sees the keys, preferences or scenes
  // that another left in its player.
  playtest::Player player{{}};
};

// With no keys, Start brings up the NoKeys panel, while a restart of the book goes on to the
// launch. The launch ends at the network error, as the story has no content, and by then seiaStart
// is 1.
TEST_F(Menus, TheFreeStoryWantsToSeeAKeyButRestartsWithout) {
  OpenFreeStory(0);
  player.Play(R"(
      tap Start
      tap NoKeys/GotIt
      tap Actions/Restart
      tap RestartBook1
      until Panels/NetworkError/Retry
      pref is seiaStart 1)");
}

TEST_F(Menus, AChapterNotOpenLeavesTheRestartsAsleepAndTheStoryRestartsUnreleased) {
  OpenFreeStory(1);
  player.Play(R"(
      tap Actions/Restart
      tap RestartChapter
      until @NotOpenningChapter
      tap MessageWindow/Main
      gone @NotOpenningChapter)");
  // Closing the message does not wake the restarts: after one refused attempt both buttons stay
  // asleep.
  const auto buttons = FindComponent<NewBtnScriptForOpenHistoryScene>();
  EXPECT_FALSE(buttons->BtnRestartChapter->IsInteractable());
  EXPECT_FALSE(buttons->BtnRestartBook1->IsInteractable());

  // A descriptor without books makes the story count as unreleased. The refusal above left the
  // button asleep, so it is woken by hand, or the tap would not reach it.
  engine::Inject<ProgressService>()->StoryDescriptors.at(25).Books.clear();
  buttons->BtnRestartBook1->SetInteractable(true);
  player.Play("tap RestartBook1\nuntil Panels/NetworkError/Retry\npref is seiaStart 1");
}

TEST_F(Menus, TheFreeStorySpendsNoKeyAndMovesTheReminder) {
  OpenFreeStory(1);
  // Read before the tap, because the launch moves the reminder, which is then compared with this
  // earlier deadline.
  const ServerTime due = kNextKeyDue.Read().value();
  player.Play("tap Start\nuntil Panels/NetworkError/Retry\npref is IstoriyaZapushena25 1\npref is KeysVremenno 1");

  const auto scheduled = engine::PhoneService<engine::INotifications>().Scheduled();
  const auto reminder = std::ranges::find(scheduled, 1, &engine::LocalNotification::id);
  // Stops the test here if no notification has id 1, since the next line dereferences the
  // iterator.
  ASSERT_NE(reminder, scheduled.end());
  // Adding the time zone offset in minutes brings the notification's time to the server's
  // reckoning. If the deadline was 12:00, the reminder must now stand at 18:00.
  EXPECT_EQ(reminder->due + std::chrono::minutes(TimeUtils::TimeZoneOffset()), due + 6h);
}

// The server's clock runs two hours ahead of the device's.
TEST(KeyReminder, ComesAtTheServersDeadline) {
  // This test makes its own player instead of using the Menus fixture, whose SetUp would play the
  // new-player script before the story's script could be given.
  playtest::Player player{{}};
  player.Play(R"(
      story script 24 tests/play/ink/endings.ink
      include tests/play/common/new-player.play
      server clock 7200
      story open 24
      read until @EndOfChapter choosing "Onward"
      tap NextChapter
      read until "Two."
      pref is Keys 1)");
  // Read only after the chapter has taken its key, so that the deadline and the reminder belong to
  // the same refill.
  const ServerTime due = kNextKeyDue.Read().value();
  const auto scheduled = engine::PhoneService<engine::INotifications>().Scheduled();
  const auto reminder = std::ranges::find(scheduled, 1, &engine::LocalNotification::id);
  ASSERT_NE(reminder, scheduled.end());
  // The server's clock is 7200 seconds ahead, so a reminder that ignored the difference between
  // the clocks would miss this by two hours.
  EXPECT_EQ(reminder->due + std::chrono::minutes(TimeUtils::TimeZoneOffset()), due);
}

TEST_F(Menus, ACoverThatCannotBeLoadedCostsNoKeyAndLeavesNoCurtain) {
  Include("story-24-in-book-2");
  Include("open-story-24");
  // Replaces the names in the running game only, so the built content stays as it is. The page is
  // already open at the first call, so the failure comes with the restart.
  const auto loseCovers = [] { engine::Get<NameSpaceMain>().CoverHistoryNames.at(24).coverNameHistory = {"Lost"}; };
  loseCovers();
  // The load fails, is retried and fails again before the panel is closed. KeysVremenno must still
  // be 2, and the closing taps on Restarts and Page get through only if no curtain is left over
  // them.
  player.Play(R"(
      allow "Lost"
      tap Actions/Restart
      tap RestartBook1
      tap Panels/NetworkError/Retry
      wait 1
      tap Panels/NetworkError/Close
      pref is KeysVremenno 2
      tap Restarts/Close
      tap Page/Back
      scene NewHomeScene)");

  // This time the cover is lost before the page opens, so the page itself shows the failure,
  // offers no restart and still lets the player go back.
  loseCovers();
  Include("open-story-24");
  player.Play("expect @storyLoadFailedDescription\nabsent Actions/Restart\ntap Page/Back\nscene NewHomeScene");
}

TEST_F(Menus, OneMusicObjectPlaysThroughEveryMenu) {
  // Held from before the scene changes, so a music object that was replaced on the way would fail
  // the comparison below.
  const auto music = engine::Get<NameSpaceMain>().goMusicInMainMenu;
  player.Play("tap SettingsTab\nscene NewSettingsScene\ntap HomeTab");
  Include("open-story-24");
  ASSERT_TRUE(music);
  EXPECT_EQ(engine::Get<NameSpaceMain>().goMusicInMainMenu, music);
  EXPECT_TRUE(music->Get<engine::AudioSource>()->IsPlaying());
}

TEST_F(Menus, TheStatHolderTakesAFinishedLoadAndIsEmptiedAgain) {
  Include("open-story-24");
  const auto holder = FindComponent<OpenHistoryStats>();
  holder->LoadHistoryStats("");
  // The label has to be absent first: its return below can then come only from the plates handed
  // to loadStats_C.
  player.Play("wait 0.1\nabsent \"Clown\"");

  const auto plates = engine::Library().Load<engine::Template>(StatPlatesAddress(24));
  // loadStats_C is to be given a load that has already finished, so the wait comes before the
  // call.
  ASSERT_TRUE(player.WaitUntil([&] { return plates.IsDone(); }, 5));
  holder->loadStats_C(plates);
  player.Play("until \"Clown\"");
}

TEST_F(Menus, TheCruderWaysToClearDownloads) {
  player.Play("tap SettingsTab\nscene NewSettingsScene\nwait 1");
  // Nothing is left to download at this point, so a size above 0 after the next call proves that
  // content was dropped.
  ASSERT_EQ(engine::Library().RemainingDownloadSize("NewSettingsScene"), 0);
  // Despite its name, this call is used for its side effect of clearing downloaded content; its
  // result is not looked at.
  ScripForSettings::GetAssetNamesInSceneGroup("any");
  EXPECT_GT(engine::Library().RemainingDownloadSize("NewSettingsScene"), 0);

  player.AllowError("Story");  // Announced stories have no catalogue.
  FindComponent<ScripForSettings>()->CleanCacheConstructor.WaitLoading();
  player.Play("until @MenuSettingsClearedTitle 200");
}

TEST_F(Menus, AdvertsThatPayNothing) {
  engine::Inject<IAdService>()->ShowInterstitial();
  player.Play("tap Advert/Close\ngone Advert");
  EXPECT_TRUE(FindComponent<NewReklamaScript>()->UserChoseToWatchAdMainMenuForWheel());
  // This advert is left to end by itself. The extra second gives a late payment time to show
  // before the balance is compared with the 200 that the player began with.
  player.Play("until Advert\ngone Advert\nwait 1\npref is Briliant 200");
}

TEST_F(Menus, AUsedUpAllowanceCanBeRefilled) {
  player.Play("pref set AddNotReady 1");
  const auto adverts = FindComponent<NewReklamaScript>();
  adverts->TurnOffOnisAddNotReady();
  player.Play("tap WatchAdvert\ntap AdvertsUsedUp/Ok");
  // After this the same tap leads to the reward instead of the AdvertsUsedUp message, and
  // CountAdds stands at 3.
  adverts->Obnullit();
  player.Play("tap WatchAdvert\nuntil AdvertReward\npref is CountAdds 3");
}

TEST_F(Menus, TheWheelsNewsShowsOnceAndOpensTheWheel) {
  FortuneWheelNewsStep news;
  EXPECT_TRUE(news.ShouldShowAsync().Value());
  // The task is kept and not waited for, because the script below has to tap PlayButton before it
  // can be expected to finish.
  const auto shown = news.ShowAsync();
  player.Play("tap PlayButton\nuntil CloseWheel");
  EXPECT_TRUE(shown.IsDone());
  EXPECT_FALSE(news.ShouldShowAsync().Value());
}

TEST_F(Menus, TheWheelsSpareRequestsAreAnsweredAndMoveNoMoney) {
  // The comparison yields 1 for sector 5 and 0 for the others, so a draw can land only on 5, which
  // _lastGiftNumber must show below. It is set before the wheel opens.
  player.Play("server sql \"UPDATE wheel_sectors SET weight = (sector = 5)\"");
  Include("open-wheel");
  const auto wheel = FindComponent<FortuneWheel>();
  PhpFortune& server = *wheel->phpScript;
  // Emptied so that the two prizes counted below can only have come from the server's answers.
  wheel->slots[1].prizes.clear();

  Finish(server.RandomGift());
  Finish(server.GetThingsValueFromServer());
  Finish(server.GetBrilliantAndKeyRewardValueFromServerMethod());
  Finish(server.NewGetRewardMethod());
  Finish(server.OshibkaSetiOpenFortuneWheel());
  EXPECT_EQ(wheel->_lastGiftNumber, 5);
  EXPECT_EQ(wheel->slots[1].prizes.size(), 2u);
  // A gift was drawn, yet the wallet must still hold 200 emeralds and 2 keys, as no request here
  // is a paid or rewarded spin.
  player.Play("absent BarNetworkError\nserver expect \"SELECT emeralds, keys FROM players\" \"200,2\"");
}

TEST_F(Menus, PrizesCanBeGrantedWithoutASpin) {
  Include("open-wheel");
  const auto wheel = FindComponent<FortuneWheel>();
  const auto reopen = [&] {
    Finish(wheel->openFortuneWheelNew->ShowRuletka());
    player.Play("wait 2");
  };

  // An opening records the prizes that the player is found to own.
  Finish(wheel->GetThingsForPromoAsync(wheel->slots[0].prizes.at(1).keys));
  // Position 4 is put into the server's table by hand. After the reopening the table must hold it
  // beside position 1, which the opening records for the prize granted above.
  player.Play("server sql \"INSERT INTO won_prizes VALUES (1, 4)\"");
  reopen();
  player.Play("server expect \"SELECT position FROM won_prizes ORDER BY 1\" \"1;4\"\nexpect Extras/Restore");

  // The effect is checked only after another opening, when Extras/Restore must no longer be
  // offered.
  Finish(wheel->restored->RestoredToOutfitStore());
  reopen();
  player.Play("absent Extras/Restore");
}

}  // namespace
