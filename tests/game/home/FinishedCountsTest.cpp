/*
 * Adds the progress of several stories into one FinishedCounts, with and without the ending
 * reached.
 */
#include "game/home/profile/FinishedCounts.h"

#include <gtest/gtest.h>

#include "game/progress/Descriptors.h"
#include "game/progress/StoryData.h"

namespace game {
namespace {

TEST(FinishedCounts, AddsWholeBooksTheOpenBookAndTheEnding) {
  const StoryDescriptor threeBooks{.MaxChapterBooks = {{1, 10}, {2, 6}, {3, 8}}};
  FinishedCounts counts;
  counts.Add({}, false, nullptr);
  counts.Add({.MaxFinishedBooks = 2, .MaxFinishedChapters = 3}, false, &threeBooks);
  EXPECT_EQ(std::pair(counts.books, counts.chapters), std::pair(2, 19));

  // The ending turns 2 books and 7 chapters into 3 books and 10 + 6 + 8 = 24 chapters, so 2 and 19
  // become 5 and 43.
  counts.Add({.MaxFinishedBooks = 2, .MaxFinishedChapters = 7}, true, &threeBooks);
  EXPECT_EQ(std::pair(counts.books, counts.chapters), std::pair(5, 43));
}

}  // namespace
}  // namespace game
