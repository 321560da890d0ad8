#pragma once

#include "game/story/controller/ChapterPosition.h"

namespace game {

/// Story 10 once lost its place between books. Tells the server, once, when it is not where its last ending left it.
void ReportUnexpectedPosition(ChapterPosition position, int checkPoint);

}  // namespace game
