/*
 * Decides whether a story's current slot is completed, not yet released, new or playable. Both
 * AvailabilityOf overloads read the record and the slot from the progress service, ask the
 * matching IsReleased about the slot's book and chapter, and leave the verdict to Judge.
 */
#include "game/home/StoryAvailability.h"

#include "game/home/ForOpisnayaHistory.h"
#include "game/progress/ProgressService.h"

namespace game {

namespace {

// The order matters: a completed story stays Completed even if its chapter is not out, and a story
// that has begun still counts as NotReleased when its next chapter is missing.
Availability Judge(const StoryDataInfo& story, const Slot& slot, bool isReleased) {
  if (slot.StoryStatus == StoryStatus::COMPLETED) return Availability::Completed;
  if (!isReleased) return Availability::NotReleased;
  return HasBegun(story, slot) ? Availability::Playable : Availability::New;
}

}  // namespace

bool HasBegun(const StoryDataInfo& story, const Slot& slot) {
  return story.Data->IsOpenedStory && slot.StoryStatus != StoryStatus::NOT_STARTED;
}

bool IsReleased(const StoryDescriptor* descriptor, int book, int chapter, Lang lang) {
  if (!descriptor || LangIndex(lang) >= descriptor->Books.size()) return false;
  const auto& books = descriptor->Books[LangIndex(lang)].AvailableBooks;
  const auto found = std::ranges::find(books, book, &BookDescriptor::BookId);
  // The book must be listed and also not exceed the last entry's id. With the ids 1, 3, 2, book 3
  // is found but does not count as out.
  return found != books.end() && book <= books.back().BookId && chapter <= found->Chapters;
}

bool IsReleased(const ForOpisnayaHistory& catalogue, int story, int book, int chapter, Lang lang) {
  const AvailableChapter& release = catalogue.availableChapters.at(story);
  // NotAvailableBook is compared inclusively. The book's entry is looked up only once this test
  // has passed.
  return book <= release.NotAvailableBook &&
         chapter <= release.availableBook.at(book).languageAvailableChapter[LangIndex(lang)];
}

Availability AvailabilityOf(ProgressService& progress, int story, Lang lang) {
  const StoryDataInfo& record = progress.GetStoryDataInfo(story);
  const Slot& slot = progress.GetCurrentSlot(story);
  const auto found = progress.StoryDescriptors.find(story);
  // A null descriptor makes IsReleased return false.
  const StoryDescriptor* descriptor = found == progress.StoryDescriptors.end() ? nullptr : &found->second;
  return Judge(record, slot, IsReleased(descriptor, slot.Book, slot.Chapter, lang));
}

Availability AvailabilityOf(ProgressService& progress, const ForOpisnayaHistory& catalogue, int story, Lang lang) {
  const StoryDataInfo& record = progress.GetStoryDataInfo(story);
  const Slot& slot = progress.GetCurrentSlot(story);
  return Judge(record, slot, IsReleased(catalogue, story, slot.Book, slot.Chapter, lang));
}

}  // namespace game
