#pragma once

#include "game/story/controller/ChapterPosition.h"

/// What an ending records and what it pays.
namespace game {

class InkVariables;
struct StoryData;

enum class ChapterRewardType { FIRST_CHAPTER_OF_STORY, USUAL_CHAPTER, FINAL_CHAPTER_OF_BOOK, FINAL_CHAPTER_OF_STORY };

/// Paid for finishing a story for the first time.
inline constexpr int kStoryBonus = 101;
/// Its chapters take no key, and its end screens offer less.
inline constexpr int kKeylessStory = 25;

/// Ask before the chapter is recorded.
ChapterRewardType RewardTypeOf(const StoryData& data, ChapterPosition ended, ChapterPosition next);

// These move the furthest place reached, and tell whether the chapter had been finished before.
bool RecordFinishedChapter(StoryData& data, ChapterPosition ended, ChapterPosition next);
bool RecordFinishedStory(StoryData& data, ChapterPosition last);

/// Takes over what the script has awarded. An achievement that is already earned stays as it is.
void RecordAchievements(StoryData& data, const InkVariables& vars);

struct Ending {
  int story = 0;
  ChapterRewardType type = ChapterRewardType::USUAL_CHAPTER;
  bool isReplay = false;
  bool isSpecialStory = false;
  bool advertWasWatched = false;
};

/// What an end screen shows.
struct EndingReward {
  int emeralds = 0;
  bool offersAdvert = false;

  bool operator==(const EndingReward&) const = default;
};

EndingReward RewardOf(const Ending& ending);

}  // namespace game
