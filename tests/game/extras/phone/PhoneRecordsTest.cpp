#include "game/extras/phone/PhoneRecords.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(PhoneRecords, ConversationsKeepTheirSidesAndTheirDashes) {
  const auto entries = ParseConversation("0-Are you there?\n&&&&1-Yes - at the desk.\n");
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_FALSE(entries[0].fromHero);
  EXPECT_EQ(entries[0].text, "Are you there?\n");
  EXPECT_TRUE(entries[1].fromHero);
  EXPECT_EQ(entries[1].text, "Yes - at the desk.\n");
  // Any mark but "0" is the hero's side.
  EXPECT_TRUE(ParseConversation("2-Hm")[0].fromHero);

  EXPECT_TRUE(ParseConversation("").empty());
  EXPECT_TRUE(ConversationPieces("").empty());
  // An entry without its mark cannot be shown, but stays in the record to be written back.
  EXPECT_EQ(ParseConversation("0-One&&&&garbled&&&&1-Two").size(), 2u);
  EXPECT_EQ(ConversationPieces("0-One&&&&garbled&&&&1-Two").size(), 3u);
}

TEST(PhoneRecords, AChatIsStoredAsItIsRead) {
  const std::vector<std::string> entries{"0-Towels, please.\n", ChatEntryText(true, "Coming.\n")};
  EXPECT_EQ(entries[1], "1-Coming.\n");
  const std::string record = JoinConversation(entries);
  EXPECT_EQ(record, "0-Towels, please.\n&&&&1-Coming.\n");
  EXPECT_EQ(ConversationPieces(record), entries);
  EXPECT_EQ(JoinConversation({}), "");
}

TEST(PhoneRecords, TheCallLogSkipsWhatItCannotRead) {
  const auto rows = ParseCallLog("<color=Gray>Marta</color>-23:58&&Liam-01:12-extra");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].name, "<color=#696969>Marta</color>");
  EXPECT_EQ(rows[0].time, "23:58");
  EXPECT_EQ(rows[1].name, "Liam");
  EXPECT_EQ(rows[1].time, "01:12");  // Past the second dash nothing is read.

  EXPECT_TRUE(ParseCallLog("").empty());
  const auto shortRows = ParseCallLog("Nobody&&Ada-02:51&&");
  ASSERT_EQ(shortRows.size(), 1u);
  EXPECT_EQ(shortRows[0].name, "Ada");
}

TEST(PhoneRecords, ALikeTogglesAndComesBack) {
  const std::string record = "0%Liam <color=Gray>@liam</color>%Story19LiamAvatar%0%Day one!";
  auto entry = ParseFeedEntry(record);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->Author(), "Liam <color=Gray>@liam</color>");
  EXPECT_EQ(entry->Text(), "Day one!");
  EXPECT_FALSE(entry->IsHero());
  EXPECT_EQ(entry->LikePicture(), 0);
  entry->ToggleLike();
  EXPECT_EQ(entry->LikePicture(), 1);
  EXPECT_EQ(entry->Record(), "0%Liam <color=Gray>@liam</color>%Story19LiamAvatar%1%Day one!");
  entry->ToggleLike();
  EXPECT_EQ(entry->Record(), record);

  // A flag that is neither changes nothing, and the record is written back as it was.
  auto odd = ParseFeedEntry("0%Vera%LiamStory19AvatarGG%7%Hi");
  ASSERT_TRUE(odd);
  EXPECT_TRUE(odd->IsHero());
  EXPECT_FALSE(odd->LikePicture());
  odd->ToggleLike();
  EXPECT_EQ(odd->Record(), "0%Vera%LiamStory19AvatarGG%7%Hi");

  EXPECT_FALSE(ParseFeedEntry("0%Vera%avatar%0"));
  EXPECT_FALSE(ParseFeedEntry(""));
}

TEST(PhoneRecords, OnlyAvailableEntriesAreListedUnderTheirOwnNumbers) {
  const auto listed = AvailableEntries("Marta-Liam-Ada", "1-0-1");
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[0].index, 0);
  EXPECT_EQ(listed[1].index, 2);
  EXPECT_EQ(listed[1].name, "Ada");
  EXPECT_TRUE(AvailableEntries("", "1-1").empty());
  EXPECT_TRUE(AvailableEntries("Marta-Liam", "2-0").empty());
  // A flag past the last name has no name to show.
  EXPECT_EQ(AvailableEntries("Marta", "1-1").size(), 1u);

  EXPECT_EQ(LoveShown("-3"), "0");
  EXPECT_EQ(LoveShown("4"), "4");
  EXPECT_EQ(LoveShown("04"), "04");
  EXPECT_EQ(LoveShown("warm"), "warm");
}

TEST(PhoneRecords, GuideCardsCountOnlyWrittenEntries) {
  EXPECT_EQ(GuideCardEntries({"Desk", "", "Stair"}), (std::vector<int>{0, 2}));
  EXPECT_EQ(GuideStartCard(1, 2), 1);
  EXPECT_EQ(GuideStartCard(5, 2), 1);
  EXPECT_EQ(GuideStartCard(-1, 2), 0);
  EXPECT_EQ(GuideStartCard(3, 0), 0);
}

TEST(PhoneRecords, TheFaceIsCapturedWithinTheScreen) {
  struct Case {
    float x, y;
    int width, height;
    CaptureArea expected;
  };
  const Case cases[] = {
      {540, 1200, 1080, 2400, {340, 1000, 400, 400}},   // In the middle.
      {100, 150, 1080, 2400, {0, 0, 400, 400}},         // Near the lower left corner: shifted to start at 0.
      {1000, 2350, 1080, 2400, {680, 2000, 400, 400}},  // Near the upper right: shifted to end at the edge.
      {150, 150, 300, 2400, {0, 0, 300, 400}},          // A narrow screen: from 0, and no wider than it.
      {250, 150, 300, 250, {0, 0, 300, 250}},
  };
  for (const Case& each : cases) {
    const CaptureArea area = CaptureAround(each.x, each.y, 400, each.width, each.height);
    EXPECT_EQ(area.x, each.expected.x) << each.x << "," << each.y;
    EXPECT_EQ(area.y, each.expected.y) << each.x << "," << each.y;
    EXPECT_EQ(area.width, each.expected.width) << each.x << "," << each.y;
    EXPECT_EQ(area.height, each.expected.height) << each.x << "," << each.y;
  }
}

}  // namespace
}  // namespace game
