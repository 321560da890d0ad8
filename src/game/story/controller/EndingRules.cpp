/*
 * Holds the arithmetic of endings: what kind of reward one earns, how the furthest place moves,
 * and what the end screen shows. The functions work on the data passed in and save nothing
 * themselves. `RewardTypeOf` reads the record that `RecordFinishedChapter` changes, so it goes
 * first.
 */
#include "game/story/controller/EndingRules.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "game/progress/StoryData.h"
#include "game/story/controller/InkVariables.h"

namespace game {
namespace {
constexpr int kUsualBonus = 2;
constexpr int kMilestoneBonus = 15;
}  // namespace

ChapterRewardType RewardTypeOf(const StoryData& data, ChapterPosition ended, ChapterPosition next) {
  if (ended.book != next.book) return ChapterRewardType::FINAL_CHAPTER_OF_BOOK;
  const bool opensStory = ended.book == 1 && ended.chapter == 1;
  const bool hasBeenFurther = data.MaxFinishedBooks >= next.book && data.MaxFinishedChapters >= next.chapter;
  return opensStory && !hasBeenFurther ? ChapterRewardType::FIRST_CHAPTER_OF_STORY : ChapterRewardType::USUAL_CHAPTER;
}

// True means a replay. Going from 1-3 to 1-4 with two chapters recorded stores 0 books and 3
// chapters; going from 1-9 to 2-1 stores 1 book and 0 chapters, as the chapter count restarts with
// the book.
bool RecordFinishedChapter(StoryData& data, ChapterPosition ended, ChapterPosition next) {
  if (data.MaxFinishedBooks >= ended.book) return true;
  data.MaxFinishedBooks = std::max(next.book - 1, 0);
  if (data.MaxFinishedChapters >= ended.chapter) return true;
  data.MaxFinishedChapters = std::max(next.chapter - 1, 0);
  return false;
}

bool RecordFinishedStory(StoryData& data, ChapterPosition last) {
  // No next chapter exists, so one is made up: after 3-10 it is 4-11, which records 3 books and 10
  // chapters.
  const ChapterPosition pastTheEnd{last.story, last.book + 1, last.chapter + 1};
  return RecordFinishedChapter(data, last, pastTheEnd);
}

void RecordAchievements(StoryData& data, const InkVariables& vars) {
  if (data.Achievements.empty() && vars.Has(InkVar::kAchievementCount)) {
    // One extra entry lets the index equal the achievement's number, with 0 left unused. A count
    // of 5 gives six entries, and a negative count gives one.
    data.Achievements.assign(std::max(vars.Int(InkVar::kAchievementCount), 0) + 1, 0);
  }
  for (int number = 1; number < std::ssize(data.Achievements); ++number) {
    if (data.Achievements[number] != 0) continue;
    const std::string variable = fmt::format("{}{}", InkVar::kAchievementPrefix, number);
    if (vars.Has(variable)) {
      data.Achievements[number] = vars.Int(variable);
    } else {
      engine::LogError("The script does not declare {}", variable);
    }
  }
}

EndingReward RewardOf(const Ending& ending) {
  if (ending.isSpecialStory) return {};
  const bool isKeyless = ending.story == kKeylessStory;
  // A replay shows no emeralds, whatever the type, and offers an advert only if none was watched.
  if (ending.isReplay) return {0, !ending.advertWasWatched && !isKeyless};
  switch (ending.type) {
    case ChapterRewardType::FIRST_CHAPTER_OF_STORY:
      return {kMilestoneBonus, false};
    case ChapterRewardType::USUAL_CHAPTER:
      return {kUsualBonus, !isKeyless};
    case ChapterRewardType::FINAL_CHAPTER_OF_BOOK:
      return {kMilestoneBonus, true};
    case ChapterRewardType::FINAL_CHAPTER_OF_STORY:
      // The keyless story pays the whole `kStoryBonus` too, but shows less of it.
      return {isKeyless ? kMilestoneBonus : kStoryBonus, !isKeyless};
  }
  return {};
}

}  // namespace game
