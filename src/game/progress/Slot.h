#pragma once

#include <optional>
#include <string>

#include "game/progress/Progress.h"
#include "game/progress/StoredRecord.h"

namespace game {

enum class StoryStatus { NOT_STARTED = 0, IN_PROGRESS = 1, COMPLETED = 2 };

/// One save slot, identified by story id and slot id. Books and chapters count from 1.
struct Slot {
  /// A blank to read JSON into: no name, book and chapter 0.
  Slot() = default;
  /// A new slot at the start of the story.
  Slot(int storyId, int slotId);

  int SlotId = 0;
  std::optional<std::string> Name;
  int StoryId = 0;
  int Book = 0;
  int Chapter = 0;
  game::StoryStatus StoryStatus = game::StoryStatus::NOT_STARTED;
  /// Replaced in place when the slot is loaded or reset: keep no reference into it across a wait.
  StoredRecord<game::Progress> Progress;

  std::string ProgressJson() const { return Progress.Text(); }
  void SetProgressJson(const std::string& text) { Progress.SetText(text); }

  /// Takes everything but the ids.
  void CopyFrom(const Slot& source);
  /// Takes name, book, chapter and status.
  void CopyNavigationFrom(const Slot& source);
  /// True when there is no Ink state to continue from.
  bool IsProgressEmpty() const;

  void JsonMembers(auto& json) {
    json("SlotId", SlotId);
    json("Name", Name);
    json("StoryId", StoryId);
    json("Book", Book);
    json("Chapter", Chapter);
    json("StoryStatus", StoryStatus);
    json("ProgressJson", Progress);
  }
};

/// A playthrough as it stood at the start of a book.
struct ReplayBookSlot {
  int SlotId = 0;
  int StoryId = 0;
  int Book = 0;
  game::Progress Progress;
};

/// A playthrough as it stood at the start of a chapter.
struct ReplayChapterSlot : ReplayBookSlot {
  int Chapter = 0;
};

}  // namespace game
