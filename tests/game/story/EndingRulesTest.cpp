/*
 * Checks how an ended chapter is classified, whether it counts as a replay and which reward
 * follows. The first test feeds one StoryData a run of chapters, so each result depends on the
 * steps recorded before it; the second checks RewardOf case by case, with no shared state.
 */
#include "game/story/controller/EndingRules.h"

#include <gtest/gtest.h>

#include "game/progress/StoryData.h"

namespace game {
namespace {

using enum ChapterRewardType;

constexpr int kStory = 24;

TEST(EndingRules, EachChapterIsFinishedForTheFirstTimeOnlyOnce) {
  struct Step {
    ChapterPosition ended, next;
    ChapterRewardType type;
    bool isReplay;
  };
  // The order matters: chapter 2 of book 1 is new at its first step, a replay at the next, and
  // still a replay after book 2 has begun. The reward type is the same either way.
  const Step steps[] = {
      {{kStory, 1, 1}, {kStory, 1, 2}, FIRST_CHAPTER_OF_STORY, false},
      {{kStory, 1, 2}, {kStory, 1, 3}, USUAL_CHAPTER, false},
      {{kStory, 1, 2}, {kStory, 1, 3}, USUAL_CHAPTER, true},
      {{kStory, 1, 3}, {kStory, 2, 1}, FINAL_CHAPTER_OF_BOOK, false},
      {{kStory, 1, 3}, {kStory, 2, 1}, FINAL_CHAPTER_OF_BOOK, true},
      {{kStory, 2, 1}, {kStory, 2, 2}, USUAL_CHAPTER, false},
      {{kStory, 1, 2}, {kStory, 1, 3}, USUAL_CHAPTER, true},
      {{kStory, 2, 1}, {kStory, 2, 2}, USUAL_CHAPTER, true},
  };
  StoryData data;
  for (const Step& step : steps) {
    SCOPED_TRACE(&step - steps);
    EXPECT_EQ(RewardTypeOf(data, step.ended, step.next), step.type);
    EXPECT_EQ(RecordFinishedChapter(data, step.ended, step.next), step.isReplay);
  }

  EXPECT_FALSE(RecordFinishedStory(data, {kStory, 2, 2}));
  EXPECT_EQ(data.MaxFinishedBooks, 2);
  // Not a total: five different chapters have ended by now.
  EXPECT_EQ(data.MaxFinishedChapters, 2);
  EXPECT_TRUE(RecordFinishedStory(data, {kStory, 2, 2}));
}

TEST(EndingRules, RewardsDependOnTheChapterAndTheStory) {
  // Members left out of an initialiser keep their defaults. The final chapter of a story gives 101
  // for kStory but 15 for kKeylessStory, and a replay gives 0 for both.
  const std::pair<Ending, EndingReward> cases[] = {
      {{kStory, FIRST_CHAPTER_OF_STORY}, {15, false}},
      {{kStory, USUAL_CHAPTER}, {2, true}},
      {{kStory, FINAL_CHAPTER_OF_BOOK}, {15, true}},
      {{kStory, FINAL_CHAPTER_OF_STORY}, {101, true}},
      {{.story = kStory, .isReplay = true}, {0, true}},
      {{.story = kStory, .isReplay = true, .advertWasWatched = true}, {0, false}},
      {{.story = kStory, .type = FINAL_CHAPTER_OF_BOOK, .isSpecialStory = true}, {0, false}},
      {{kKeylessStory, USUAL_CHAPTER}, {2, false}},
      {{kKeylessStory, FINAL_CHAPTER_OF_BOOK}, {15, true}},
      {{kKeylessStory, FINAL_CHAPTER_OF_STORY}, {15, false}},
      {{.story = kKeylessStory, .isReplay = true}, {0, false}},
  };
  for (const auto& each : cases) EXPECT_EQ(RewardOf(each.first), each.second) << "case " << &each - cases;
}

}  // namespace
}  // namespace game
