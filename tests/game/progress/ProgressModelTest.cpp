/*
 * Checks how slots, story data and wardrobes are read from JSON, changed and written back, without
 * a server or a world. Two rules run through the tests: reading forgives loose input, and text
 * that cannot be read is handed back unchanged instead of being replaced by defaults. The rest
 * covers what adders and getters do on repeated or absent entries.
 */
#include <gtest/gtest.h>

#include "game/core/JsonUtils.h"
#include "game/progress/Slot.h"
#include "game/progress/StoryData.h"

namespace game {
namespace {

TEST(ProgressModel, FreshPlaythroughLeavesOutAbsentMembers) {
  EXPECT_EQ(Slot(3, 1).ProgressJson(),
            R"({"ChapterStatus":0,"AvailableHeroOutfits":{"Wardrobes":{}},"CurrentWardrobe":0,)"
            R"("CurrentOutfit":{"Wardrobes":{}},"Stats":{},"InputName":[],"SelectedClothes":{},)"
            R"("MiniGameFragmentsData":"-1"})");
}

TEST(ProgressModel, SlotSurvivesThreeLevelsOfNestedJson) {
  Slot slot(24, 2);
  slot.Name = "Второй \"путь\"";
  // This text is JSON inside the progress JSON, which is itself a string inside the slot's JSON,
  // so its quotes are escaped anew at each level.
  slot.Progress->ChapterProgress = R"({"line":"a \"quoted\"\nword"})";
  slot.Progress->SetStat("wit", 2);
  slot.Progress->SetStat("heart", -1);
  slot.Progress->CurrentOutfit.GetWardrobe(2).Hair = "braid";
  slot.Progress->InputName.emplace_back().InputManyNPC.WhatElement = {2, 3};
  const std::string text = JsonUtils::ToJson(slot);

  const Slot read = JsonUtils::Parse<Slot>(text);

  EXPECT_EQ(JsonUtils::ToJson(read), text);
  EXPECT_EQ(read.Progress->ChapterProgress, slot.Progress->ChapterProgress);
  // Stats keep the order in which they were set, so wit comes before heart.
  EXPECT_NE(read.ProgressJson().find(R"("Stats":{"wit":2,"heart":-1})"), std::string::npos);
}

TEST(ProgressModel, ReadingIsLenientAboutCaseQuotingAndNulls) {
  const Slot slot =
      JsonUtils::Parse<Slot>(R"({"slotid":"2","Name":null,"storyStatus":"1","Extra":[1],"ProgressJson":null})");
  EXPECT_EQ(slot.SlotId, 2);
  EXPECT_EQ(slot.Name, std::nullopt);
  EXPECT_EQ(slot.Book, 0);
  EXPECT_EQ(slot.StoryStatus, StoryStatus::IN_PROGRESS);
  EXPECT_TRUE(slot.Progress);

  const StoryData data =
      JsonUtils::Parse<StoryData>(R"({"CompletedStoryOnce":1,"PaidChoices":[7,3,7],"Achievements":[0,1,1]})");
  EXPECT_TRUE(data.CompletedStoryOnce);
  EXPECT_EQ(data.PaidChoices, (OrderedSet<int>{7, 3}));
  // Unlike the set of paid choices, which drops the second 7, the achievements keep their
  // duplicate 1.
  EXPECT_EQ(data.Achievements, (std::vector{0, 1, 1}));
}

TEST(ProgressModel, BlankTextIsAFreshPlaythrough) {
  for (const char* text : {"", "  ", " {} ", "\"\""}) {
    Slot slot;
    slot.SetProgressJson(text);
    EXPECT_EQ(slot.ProgressJson(), Slot().ProgressJson()) << text;
  }
}

TEST(ProgressModel, UnreadableTextFailsItsUsersAndIsNeverOverwritten) {
  // 4294967296 is 2 to the power of 32, more than a 32-bit int holds. A bare null counts as
  // unreadable here, unlike a ProgressJson member that is null.
  for (const char* text :
       {"{\"Stats\":", "7", "null", R"({"SelectedClothes":{"x":"a"}})", R"({"CurrentWardrobe":4294967296})"}) {
    Slot stored;
    stored.SetProgressJson(text);
    Slot slot(1, 0);
    slot.CopyFrom(stored);

    EXPECT_TRUE(slot.IsProgressEmpty()) << text;
    EXPECT_THROW(slot.Progress->GetStat("wit"), UnreadableProgressError) << text;
    EXPECT_EQ(slot.ProgressJson(), text);
  }
  StoryDataInfo story;
  story.SetDataJson("[");
  EXPECT_FALSE(story.Data);
  EXPECT_EQ(story.DataJson(), "[");
}

TEST(ProgressModel, StatsChangeOnlyOnceHeld) {
  Progress progress;
  progress.IncreaseStat("wit", 2);
  EXPECT_TRUE(progress.Stats.empty());

  EXPECT_EQ(progress.GetStat("wit"), 0);
  progress.AddStat("wit", 9);
  progress.IncreaseStat("wit", 3);
  progress.DecreaseStat("wit", 1);
  // The sum is 0 + 3 - 1: GetStat has entered wit at 0, so AddStat finds it held and its 9 changes
  // nothing.
  EXPECT_EQ(progress.GetStat("wit"), 2);
}

TEST(ProgressModel, WardrobeListsAreSortedByTheNextAdd) {
  auto wardrobe =
      JsonUtils::Parse<Wardrobe>(R"({"Clothes":[{"IndexId":5},{"IndexId":2}],"Jewelry":[{"IndexId":1},{"IndexId":1}],)"
                                 R"("Faces":[{"IndexId":4,"Eyes":[1]}]})");
  EXPECT_EQ(wardrobe.Indexes(OutfitType::CLOTHES), (std::vector{5, 2}));

  wardrobe.AddClothes(9);
  wardrobe.AddClothes(2);
  wardrobe.AddFace(4);
  wardrobe.AddFace(0);

  // Reading kept 5 before 2. An add sorts the list, and adding the 2 that is already held makes no
  // second entry.
  EXPECT_EQ(wardrobe.Indexes(OutfitType::CLOTHES), (std::vector{2, 5, 9}));
  EXPECT_TRUE(wardrobe.GetFace(4)->Eyes.contains(1));
  EXPECT_TRUE(wardrobe.RemoveJewelry(1));
  EXPECT_FALSE(wardrobe.RemoveJewelry(1));
}

TEST(ProgressModel, RewardLooksAreHeldOnce) {
  StoryData data;
  data.AddRouletteNPCs(5, false);
  EXPECT_TRUE(data.HasRouletteNpc(5));
  // The two getters differ in more than spelling: the one above asks whether NPC 5 is entered at
  // all, this one whether it is claimed.
  EXPECT_FALSE(data.HasRouletteNPC(5));
  data.AddRouletteNPCs(5, true);
  EXPECT_TRUE(data.HasRouletteNPC(5));

  data.AddPremiumNPC(1, 2, 3);
  data.AddPremiumNPC(1, 2, 3);
  EXPECT_EQ(data.PremiumNPCs.size(), 1U);
  EXPECT_NE(data.GetPremiumNPC(1, 3), nullptr);
  EXPECT_EQ(data.GetPremiumNPC(1, 0, 3), nullptr);
}

}  // namespace
}  // namespace game
