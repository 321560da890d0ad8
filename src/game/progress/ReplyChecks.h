#pragma once

#include <optional>
#include <stdexcept>
#include <utility>

#include "game/progress/Slot.h"
#include "game/progress/StoryData.h"
#include "game/server/ServerTrouble.h"

namespace game {

/// A progress reply, or a record in one, that the operation cannot do without.
template <class T>
T Required(std::optional<T> part) {
  if (!part) {
    NoteUnreadableReply();
    throw std::runtime_error("the server's progress reply is unreadable or incomplete");
  }
  return std::move(*part);
}

/// Log an error for a record that arrived with unreadable stored text.
void ReportIfUnreadable(const Slot& slot);
void ReportIfUnreadable(const StoryDataInfo& story);

}  // namespace game
