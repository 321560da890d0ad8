#include "game/home/profile/FinishedCounts.h"

#include "game/progress/Descriptors.h"
#include "game/progress/StoryData.h"

namespace game {

void FinishedCounts::Add(const StoryData& story, bool isCompleted, const StoryDescriptor* descriptor) {
  // The end of a story is counted by neither of its records.
  books += story.MaxFinishedBooks + isCompleted;
  chapters += isCompleted;
  for (int book = 0; descriptor && book < std::ssize(descriptor->MaxChapterBooks); ++book) {
    if (book < story.MaxFinishedBooks) chapters += descriptor->MaxChapterBooks[book].Chapters;
    if (book == story.MaxFinishedBooks) chapters += story.MaxFinishedChapters;
  }
}

}  // namespace game
