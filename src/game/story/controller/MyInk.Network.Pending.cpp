/*
 * Answers a retry by starting the last method at once, without checking anything.
 */
#include "game/story/controller/MyInk.h"

namespace game {

engine::Routine MyInk::PovtorProverkiSeti() { co_return StartLastMethod(); }

}  // namespace game
