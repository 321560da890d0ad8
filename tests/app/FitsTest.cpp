// The playtests' check that words stay on the screen, against a text box that the story itself pushes off it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Player.h"

namespace {

using testing::HasSubstr;

TEST(Fits, FindsAStoryLineThatRunsOffTheScreen) {
  playtest::Player player{{}};
  player.Play(R"(
      story script 24 tests/play/ink/line-too-long.ink
      include tests/play/common/new-player.play
      story open 24
      read until "A short line first."
      fits)");
  player.Play("read until \"sawdust\"\nwait 3");  // Until the whole line is typed.
  try {
    player.Play("fits");
    ADD_FAILURE() << "a line past the bottom of the screen fits";
  } catch (const std::runtime_error& failure) {
    EXPECT_THAT(failure.what(), HasSubstr("px out of the screen"));
    EXPECT_THAT(failure.what(), HasSubstr("/Plate/Words) reaches"));
  }
}

}  // namespace
