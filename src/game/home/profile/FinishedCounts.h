#pragma once

namespace game {

struct StoryData;
struct StoryDescriptor;

struct FinishedCounts {
  /// Adds one story. Without a descriptor its chapters are not known.
  void Add(const StoryData& story, bool isCompleted, const StoryDescriptor* descriptor);

  int books = 0;
  int chapters = 0;
};

}  // namespace game
