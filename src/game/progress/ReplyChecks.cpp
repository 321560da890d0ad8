/*
 * Logs an error, without throwing or changing the record, when its parsed part is missing.
 */
#include "game/progress/ReplyChecks.h"

#include "engine/base/Log.h"

namespace game {

void ReportIfUnreadable(const Slot& slot) {
  // A null `Progress` is the only sign of unreadable text.
  if (slot.Progress) return;
  engine::LogError("The stored progress of story {}, slot {} is unreadable; it is left as it is.", slot.StoryId,
                   slot.SlotId);
}

void ReportIfUnreadable(const StoryDataInfo& story) {
  if (!story.Data) engine::LogError("The stored data of story {} is unreadable; it is left as it is.", story.StoryId);
}

}  // namespace game
