// The playtests' check that a picture fills the screen, against a story's line box and its cut-scene on a tablet.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Player.h"

namespace {

using testing::HasSubstr;

TEST(Covers, FindsTheScreenBesideAPictureAndNotBesideACutScene) {
  playtest::Player player{{.screenSize = {1536, 2048}}};
  player.Play(R"(
      story script 1 tests/play/ink/cut-scenes-1.ink
      include tests/play/common/new-player.play
      story open 1
      read until "The hall is quiet")");
  try {
    player.Play("covers Plate");
    ADD_FAILURE() << "a line's box covers the screen";
  } catch (const std::runtime_error& failure) {
    EXPECT_THAT(failure.what(), HasSubstr("leaves the screen bare by"));
  }
  player.Play("include tests/play/common/cut-scene.play");
}

}  // namespace
