/*
 * Builds new slots and copies one slot's content onto another, leaving the target's ids alone.
 */
#include "game/progress/Slot.h"

namespace game {

Slot::Slot(int storyId, int slotId) : SlotId(slotId), Name(""), StoryId(storyId), Book(1), Chapter(1) {}

void Slot::CopyFrom(const Slot& source) {
  CopyNavigationFrom(source);
  Progress = source.Progress;
}

void Slot::CopyNavigationFrom(const Slot& source) {
  Name = source.Name;
  Book = source.Book;
  Chapter = source.Chapter;
  StoryStatus = source.StoryStatus;
}

bool Slot::IsProgressEmpty() const {
  // Unreadable stored progress counts as empty too; testing it first keeps the arrow from
  // throwing.
  return !Progress || !Progress->ChapterProgress || Progress->ChapterProgress->empty();
}

}  // namespace game
