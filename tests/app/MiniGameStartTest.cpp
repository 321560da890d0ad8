// A game's start and the story's sound switch, with story 20's own games in the real game.
#include <gtest/gtest.h>

#include "Player.h"
#include "engine/audio/AudioMixer.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "game/minigames/games/findfour/Story20MiniGame3.h"
#include "game/minigames/games/itemsearch/story23MiniGames2.h"
#include "game/minigames/games/switches/RuleMiniGameZZButton.h"
#include "game/story/controller/LevelTable.h"
#include "game/story/controller/MyInk.h"
#include "game/story/tap/TurnOnOffTapMouseConstructor.h"

namespace {

using engine::FindComponent;

constexpr engine::Vec2 kFreeSpot{540, 1600};

class MiniGameStart : public testing::Test {
 protected:
  void Open(const std::string& script, const std::string& sound, int story = 20) {
    player.Play(fmt::format("pref set Music {}\nstory script {} tests/play/ink/{}.ink\nstory open {}", sound, story,
                            script, story));
  }

  /// Taps past the line before a game, and waits for the game to be there.
  template <class Game>
  engine::Ref<Game> EnterGame(const std::string& line) {
    player.Play("read until \"" + line + "\"");
    const auto myInk = game::MyInk::Find();
    EXPECT_TRUE(player.WaitUntil([&] { return myInk->EnableMouseTap->IsOpen(); }, 10));
    player.Tap(kFreeSpot);
    EXPECT_TRUE(player.WaitUntil([] { return static_cast<bool>(FindComponent<Game>()); }, 10));
    return FindComponent<Game>();
  }

  void TapOn(const engine::Node& node) {
    player.Tap(engine::Camera::Main()->WorldToScreen(engine::Vec2(node.WorldPosition())));
  }

  playtest::Player player{{}};
};

TEST_F(MiniGameStart, TapsMadeWhileTheGameAppearsDoNotReachIt) {
  Open("game-start", "0");
  const auto panel = EnterGame<game::RuleMiniGameZZButton>("The panel.");
  const engine::Node& switchNode = *panel->GetNode().FindDescendant("Switch0");
  const engine::Node& lit = *panel->GetNode().FindDescendant("On0");
  ASSERT_FALSE(panel->TakesInput());
  TapOn(switchNode);
  player.Wait(0.3);
  TapOn(switchNode);
  EXPECT_FALSE(lit.IsActiveSelf());

  // It takes the player once the darkening has cleared, and not long after the game came.
  const double start = engine::GameTime();
  ASSERT_TRUE(player.WaitUntil([&] { return panel->TakesInput(); }, 3));
  EXPECT_LT(engine::GameTime() - start, 2);
  TapOn(switchNode);
  player.Wait(0.2);
  EXPECT_TRUE(lit.IsActiveSelf());
}

TEST_F(MiniGameStart, TheStorysSoundSwitchGivesBackTheVolumeThatAGameTookAway) {
  Open("muted-game", "1");
  EnterGame<game::Story20MiniGame3>("The garden.");
  // Five taps with only one true thing among them lose the garden, each with its sound muted.
  player.Play(R"(
      until @GardenTitle
      wait 1.5
      tap Location/2
      tap Location/7
      tap Location/3
      tap Location/6
      drag 100 1500 1000 1500 0.6
      drag 100 1500 1000 1500 0.6
      tap Location/0
      read until "The garden keeps its secret.")");
  EXPECT_EQ(engine::Get<engine::AudioMixer>().MasterVolume(), 0);

  player.Play("tap MenuCorner\ntap MenuButton\ntap MenuSound\npref is Music 0");
  EXPECT_EQ(engine::Get<engine::AudioMixer>().MasterVolume(), 1);
  player.Play("tap MenuSound\npref is Music 1");
  EXPECT_EQ(engine::Get<engine::AudioMixer>().MasterVolume(), 0);
}

TEST_F(MiniGameStart, TheSoundSwitchGivesBackTheVolumeThatTheArmourySearchTookAway) {
  Open("muted-search", "1", 23);
  EnterGame<game::story23MiniGames2>("The armoury.");
  // One find allowed: the mask is taken at the tap, with its sound muted.
  player.Play(R"(
      until @ItemSearchTitle
      wait 1.5
      tap Mask
      read until "Taken: 1.")");
  EXPECT_EQ(engine::Get<engine::AudioMixer>().MasterVolume(), 0);

  player.Play("tap MenuCorner\ntap MenuButton\ntap MenuSound\npref is Music 0");
  EXPECT_EQ(engine::Get<engine::AudioMixer>().MasterVolume(), 1);
}

// A game whose template is damaged, reached the way a story reaches it: the taps that the trigger turned off come back
// with the loss, and the story reads on.
TEST_F(MiniGameStart, AGameThatCannotStartIsLostAndGivesTheTapsBack) {
  Open("broken-game-trigger", "0", 24);
  player.AllowError("cannot start");
  player.Play("read until \"The flask waits on the counter.\"");
  player.LoadFixtures();
  const auto myInk = game::MyInk::Find();
  myInk->Level().MiniGames.at(0) = "minigames/fixtures/flask";
  ASSERT_TRUE(player.WaitUntil([&] { return myInk->EnableMouseTap->IsOpen(); }, 10));
  player.Tap(kFreeSpot);
  player.Play("until \"The flask is lost.\"\nlogged \"a potion and a layer of each colour\"");
  EXPECT_TRUE(player.WaitUntil([&] { return myInk->EnableMouseTap->IsOpen(); }, 10));
  player.Play("read until \"The end.\"");
}

}  // namespace
