/*
 * Checks the plain functions behind a story's page: reading the saved position from ink state
 * text, placing the cover, finding the last released book, opening the wardrobe, and filtering or
 * building names. They need no scene or world, so they are called directly with literal input.
 */
#include "game/home/page/StoryPageRules.h"

#include <gtest/gtest.h>

#include "game/core/SceneNames.h"
#include "game/progress/Descriptors.h"
#include "game/progress/Slot.h"

namespace game {
namespace {

TEST(StoryPageRules, FindsBookAndChapterEvenInDamagedStates) {
  // The keys in variablesState win over the same keys in visits, and a number in quotes is
  // accepted. A value of the wrong kind or too large for an int leaves its field empty. The fourth
  // text is cut off, yet 7 is found, because the earlier "seria" is a value and not a key.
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

TEST(StoryPageRules, ACoverFillsAWiderScreenAndKeepsTheFacesWhereTheyWere) {
  // A cover 10.8 units wide at scale 1, seen by a view 14.4 units high, with the faces at 0.9.
  struct Case {
    float width, height;
  };
  for (const auto& [width, height] : {Case{1080, 2400}, {720, 1280}, {1536, 2048}, {2048, 1536}, {1600, 2560}}) {
    // At 2048 x 1536 the view is 19.2 units wide, so the scale must reach 19.2 * 1.08 / 10.8 =
    // 1.92, and y drops to about -1.76 to hold the faces at 0.9. At 1080 x 2400 a scale of 0.648
    // would do, so 0.65 stays.
    const CoverPlacement placement = PlaceCoverOnScreen(width, height, 0.65f, 0.9f);
    const float viewWidth = 14.4f * width / height;
    EXPECT_GE(10.8f * placement.scale, viewWidth * 1.08f) << width << " x " << height;
    EXPECT_GE(placement.scale, 0.65f) << width << " x " << height;
    // Where a face stands at scale 0.65 on a phone, it stands on this screen.
    EXPECT_NEAR(placement.y + 0.9f / 0.65f * placement.scale, 0.9f, 1e-5f) << width << " x " << height;
  }
  EXPECT_EQ(PlaceCoverOnScreen(1080, 2400, 0.65f, 0.9f), (CoverPlacement{0.65f, 0}));
}

TEST(StoryPageRules, AnAnnouncedBookIsNotReleased) {
  // Book 3 is listed with no chapters, which marks it as announced only.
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
  // Without the finished story, a wardrobe has to hold clothes to open, and one such wardrobe is
  // enough.
  slot.StoryStatus = StoryStatus::IN_PROGRESS;
  EXPECT_FALSE(WardrobeIsOpen(slot));
  worn.GetWardrobe(1).Clothes = "gown";
  EXPECT_TRUE(WardrobeIsOpen(slot));
}

TEST(StoryPageRules, SlotNamesKeepOnlyPlainLettersAndDigits) {
  // Ё goes too: in Unicode it lies outside the unbroken run from А to я. Spaces and the plus sign
  // stay.
  EXPECT_EQ(FilterSlotName("Path_2 + <b>Ёж</b> Яя!"), "Path2 + bжb Яя");
}

TEST(StoryPageRules, EarlyStoriesSpellTheirSceneNumbers) {
  EXPECT_EQ(scenes::StoryLoading(1), "HistoryPromezhutoc");
  EXPECT_EQ(scenes::StoryLoading(9), "History9Promezhutoc");
  EXPECT_EQ(scenes::StoryWardrobe(8), "HistoryEightGarderob");
}

}  // namespace
}  // namespace game
