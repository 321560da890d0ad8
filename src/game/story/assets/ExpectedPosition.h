#pragma once

#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "game/story/controller/ChapterPosition.h"

namespace game {

/// Story 10 once lost its place between books. Yields a report, once, when it is not where its last ending left it.
std::optional<std::string> TakePositionReport(ChapterPosition position, int checkPoint);

/// Sends one diagnostic line to the server. A failure only logs `failureNote`.
engine::Task<> SendDiagnosticLine(std::string text, const char* failureNote);

}  // namespace game
