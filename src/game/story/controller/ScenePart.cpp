/*
 * Forwards to the controller, from a place where `MyInk` is a complete type.
 */
#include "game/story/controller/ScenePart.h"

#include "game/story/controller/MyInk.h"

namespace game {

const engine::Object& ScenePart::Owner() const { return _myInk; }

InkVariables ScenePart::Vars() const { return _myInk.Vars(); }

}  // namespace game
