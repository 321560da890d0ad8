#include "game/home/page/StoryPageRules.h"

#include <gtest/gtest.h>

#include "game/core/SceneNames.h"
#include "game/progress/Descriptors.h"
#include "game/progress/Slot.h"

namespace game {
namespace {

TEST(StoryPageRules, FindsBookAndChapterEvenInDamagedStates) {
  const std::pair<const char*, SavedPosition> cases[] = {
      {R"({"visits": {"seria": 9}, "variablesState": {"book": 2, "seria": 5}})", {2, 5}},
      {R"({"variablesState": {"book": "3", "seria": [4]}})", {3, {}}},
      {R"({"variablesState": 7})", {}},
      {R"({"name": "seria", "seria" :  7, "book": )", {{}, 7}},
      {R"({"variablesState": {"seria": 99999999999}})", {}},
      {"", {}},
  };
  for (const auto& [state, expected] : cases) EXPECT_EQ(GetBookAndChapterFromInkProgress(state), expected) << state;
}

TEST(StoryPageRules, AnAnnouncedBookIsNotReleased) {
  EXPECT_EQ(LastReleasedBook({{1, 3}, {2, 1}, {3, 0}}), 2);
  EXPECT_EQ(LastReleasedBook({{1, 0}}), 0);
}

TEST(StoryPageRules, TheWardrobeOpensWithClothesOrAtTheEnd) {
  Slot slot(24, 0);
  slot.StoryStatus = StoryStatus::COMPLETED;
  EXPECT_FALSE(WardrobeIsOpen(slot)) << "there is no wardrobe yet";

  HeroOutfit& worn = slot.Progress->CurrentOutfit;
  worn.GetWardrobe(0).Clothes = "";
  EXPECT_TRUE(WardrobeIsOpen(slot));
  slot.StoryStatus = StoryStatus::IN_PROGRESS;
  EXPECT_FALSE(WardrobeIsOpen(slot));
  worn.GetWardrobe(1).Clothes = "gown";
  EXPECT_TRUE(WardrobeIsOpen(slot));
}

TEST(StoryPageRules, SlotNamesKeepOnlyPlainLettersAndDigits) {
  EXPECT_EQ(FilterSlotName("Path_2 + <b>Ёж</b> Яя!"), "Path2 + bжb Яя");
}

TEST(StoryPageRules, EarlyStoriesSpellTheirSceneNumbers) {
  EXPECT_EQ(scenes::StoryLoading(1), "HistoryPromezhutoc");
  EXPECT_EQ(scenes::StoryLoading(9), "History9Promezhutoc");
  EXPECT_EQ(scenes::StoryWardrobe(8), "HistoryEightGarderob");
}

}  // namespace
}  // namespace game
