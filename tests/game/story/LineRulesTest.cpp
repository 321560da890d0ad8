/*
 * Checks the rules for names, italics, quotation marks, typing and pop-ups, the choice of a
 * cut-scene variant, and the arithmetic that keeps a place or picture covering the view. The tests
 * call their functions directly with literal input and need no world or story; only Giro is an
 * object whose limits are set first.
 */
#include <gtest/gtest.h>

#include "game/story/scene/CoverView.h"
#include "game/story/scene/SaveKatscene.h"
#include "game/story/scene/SceneProps.h"
#include "game/story/scene/ViewOnPlace.h"
#include "game/story/scene/VisualComponents.h"
#include "game/story/view/LineRules.h"

namespace game {
namespace {

TEST(LineRules, NamesLoseTheEndingThatPicksALook) {
  constexpr ChapterPosition kOld{4, 1, 3};
  constexpr ChapterPosition kLater{4, 1, 7};
  EXPECT_EQ(ShownName("Liam_2", kLater), "Liam");
  EXPECT_EQ(ShownName("Old_Liam_2", kLater), "Old_Liam");
  EXPECT_EQ(ShownName("Liam+", kLater), "Liam+");
  // In this chapter a name with a plus loses its last character, wherever the plus stands. A
  // Cyrillic letter goes whole, although it takes two bytes in UTF-8.
  EXPECT_EQ(ShownName("Лиам+", kOld), "Лиам");
  EXPECT_EQ(ShownName("+Лиам", kOld), "+Лиа");
  EXPECT_EQ(ShownName("", kOld), "");
}

TEST(LineRules, OnlyALineBetweenTwoMarksIsItalic) {
  // One mark cannot serve as both ends, so "*" fails while the empty "**" passes. Punctuation may
  // follow the closing mark, further words may not.
  for (const char* line : {"*Yes*", "*Да*.", "*Да*…", "**"}) EXPECT_TRUE(IsMarkedItalic(line, "*")) << line;
  for (const char* line : {"", "*", "*Yes", "Yes*", "*Yes* no"}) EXPECT_FALSE(IsMarkedItalic(line, "*")) << line;
}

TEST(LineRules, StraightQuotationMarksBecomeTheLanguagesOwn) {
  EXPECT_EQ(WithQuotationMarks(R"("His breath is fogging.")", Lang::EN), "\u201cHis breath is fogging.\u201d");
  EXPECT_EQ(WithQuotationMarks(R"("Тише", — шепчет он. ("Нет"))", Lang::RU),
            "\u00abТише\u00bb, — шепчет он. (\u00abНет\u00bb)");
  // Quotation marks inside a tag belong to its attribute and stay straight.
  EXPECT_EQ(WithQuotationMarks(R"(<color="#f2b24c">Room "19"</color>)", Lang::EN),
            "<color=\"#f2b24c\">Room \u201c19\u201d</color>");
  EXPECT_EQ(WithQuotationMarks("No marks at all", Lang::RU), "No marks at all");
}

// Each value is the position of a space or the end of the text. The second of the two spaces adds
// the 4, and the end is 10, not the 16 bytes of UTF-8.
TEST(LineRules, TypingCountsCharactersNotBytes) { EXPECT_EQ(WordEnds("Да,  и что"), (std::vector{3, 4, 6, 10})); }

TEST(LineRules, ALongPopUpStaysLonger) {
  EXPECT_EQ(ExtraPopUpTime(2, 500), 0);
  EXPECT_EQ(ExtraPopUpTime(3, 439), 0.5f);
  EXPECT_EQ(ExtraPopUpTime(8, 440), 4);
}

TEST(CutSceneVariant, TheFirstRecordsShapeDecidesWhatIsLookedUp) {
  const HairForKat first{{"10", "11"}};
  const HairForKat second{{"20", "21"}};
  // Two records make the first argument count; with a single record it is ignored, as the
  // out-of-range 5 in the next line shows.
  const auto twice = [](const EyesForKat& record) { return std::vector{record, record}; };
  EXPECT_EQ(CutSceneVariant({{"", {}, {first}}}, 5, 5, 1), "11");
  EXPECT_EQ(CutSceneVariant({{"1", {}, {}}, {"2", {}, {}}}, 1, 5, 5), "2");
  EXPECT_EQ(CutSceneVariant(twice({"", {"3", "4"}, {first}}), 1, 1, 0), "4");
  EXPECT_EQ(CutSceneVariant(twice({"", {}, {first}}), 1, 5, 1), "11");
  // With several hair records the second argument picks the record and the third the entry in it;
  // with one, as in the case above, the second is ignored.
  EXPECT_EQ(CutSceneVariant(twice({"", {}, {first, second}}), 1, 1, 0), "20");
  EXPECT_THROW(CutSceneVariant(twice({"1", {}, {}}), 2, 0, 0), std::out_of_range);
}

TEST(SavedStateHasFlag, MatchesNameAndValueWhole) {
  EXPECT_TRUE(SavedStateHasFlag(R"({"scar":1,"x":0})", "scar"));
  EXPECT_TRUE(SavedStateHasFlag(R"({"x":0,"scar":1})", "scar"));
  EXPECT_FALSE(SavedStateHasFlag(R"({"scar":10,"oscar":1})", "scar"));
}

TEST(Giro, FollowsASmallTiltAndStopsAtItsEndPoints) {
  Giro giro;
  // Inside the limits y is minus the size of the tilt, so both directions give -0.05; beyond them
  // the target is a fixed end point.
  giro.GranicaUp = giro.GranicaDown = 0.1f;
  EXPECT_EQ(giro.TargetFor(-0.05f).y, -0.05f);
  EXPECT_EQ(giro.TargetFor(0.05f).y, -0.05f);
  EXPECT_EQ(giro.TargetFor(-0.2f), giro.newUp);
  EXPECT_EQ(giro.TargetFor(0.3f), giro.newDown);
}

TEST(ViewXOnPlace, StepsAsideOnlyAsFarAsAnEdgeWouldShow) {
  // A place from -3.8 to 3.8, seen by a phone (2.2 to either side), a tablet (3.7) and a view wider than the place.
  struct Case {
    float wanted;
    float halfWidth;
    float expected;
  };
  // The view's middle may lie from -3.8 + halfWidth to 3.8 - halfWidth: for 3.7 that is -0.1 to
  // 0.1, so 1.5 becomes 0.1. At 3.8 no room is left and the wanted 0.5 comes back unchanged.
  for (const auto& [wanted, halfWidth, expected] :
       {Case{0, 2.2f, 0}, {-1.5f, 2.2f, -1.5f}, {1.5f, 3.7f, 0.1f}, {-0.8f, 3.7f, -0.1f}, {0.5f, 3.8f, 0.5f}}) {
    EXPECT_NEAR(ViewXOnPlace(wanted, halfWidth, -3.8f, 3.8f), expected, 1e-5f) << wanted << " " << halfWidth;
  }
}

TEST(PlaceGrowth, ReachesAsFarPastAWiderViewAsPastAPhones) {
  // A place 7.64 wide on a phone's view (4.5 wide), a tablet's at 3:4 (7.5) and one wider than the place (9).
  struct Case {
    float viewWidth;
    float expected;
  };
  // The view's excess over the phone's 4.5 is added to the place: 7.5 - 4.5 = 3, so the growth is
  // (7.64 + 3) / 7.64. A narrower view does not shrink it.
  for (const auto& [viewWidth, expected] : {Case{4.5f, 1}, {3, 1}, {7.5f, 10.64f / 7.64f}, {9, 12.14f / 7.64f}}) {
    EXPECT_NEAR(PlaceGrowth(7.64f, viewWidth, 4.5f), expected, 1e-5f) << viewWidth;
  }
  EXPECT_EQ(PlaceGrowth(0, 7.5f, 4.5f), 1);
}

TEST(CoverOf, GrowsAndMovesAPictureOnlyAsFarAsTheViewWouldShowPastIt) {
  // A cut-scene's picture 7.26 by 10.08, centred or with the phone's middle off its centre, over the views of a phone,
  // a narrower phone, a tablet, a foldable, a view higher than the picture and a phone's view off to one side.
  const engine::Rect centred{{-3.63f, -5.04f}, {3.63f, 5.04f}};
  const engine::Rect offCentre{{-4.2f, -5.04f}, {3.06f, 5.04f}};
  const auto view = [](float halfWidth, float halfHeight) {
    return engine::Rect{{-halfWidth, -halfHeight}, {halfWidth, halfHeight}};
  };
  struct Case {
    engine::Rect picture;
    engine::Rect view;
    float growth;
    engine::Vec2 offset;
  };
  // Growth is the larger of the width and height ratios, never below 1, and scales about the
  // origin. Off centre, 7.5 / 7.26 puts the right edge at about 3.16, so the picture moves 0.59 to
  // reach 3.75. In the last case the width suffices, and the edge at 3.63 moves 1.37 to reach 5.
  for (const auto& [picture, shown, growth, offset] :
       {Case{centred, view(2.25f, 5), 1, {0, 0}},
        {centred, view(1.95f, 5), 1, {0, 0}},
        {centred, view(3.75f, 5), 3.75f / 3.63f, {0, 0}},
        {centred, view(4, 5), 4 / 3.63f, {0, 0}},
        {offCentre, view(2.25f, 5), 1, {0, 0}},
        {offCentre, view(3.75f, 5), 7.5f / 7.26f, {3.75f - 3.06f * 7.5f / 7.26f, 0}},
        {centred, view(2.25f, 6), 6 / 5.04f, {0, 0}},
        {centred, engine::Rect{{0.5f, -5}, {5, 5}}, 1, {1.37f, 0}}}) {
    const Cover cover = CoverOf(picture, shown);
    EXPECT_NEAR(cover.growth, growth, 1e-4f) << shown.max.x;
    EXPECT_NEAR(cover.offset.x, offset.x, 1e-4f) << shown.max.x;
    EXPECT_NEAR(cover.offset.y, offset.y, 1e-4f) << shown.max.x;
  }
  // An empty picture has no size to divide by, so its growth stays 1.
  EXPECT_EQ(CoverOf({}, view(2.25f, 5)).growth, 1);
}

}  // namespace

}  // namespace game
