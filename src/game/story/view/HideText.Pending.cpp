/*
 * Empties the panel at once, without a closing animation.
 */
#include "game/story/view/HideText.h"
#include "game/story/controller/MyInk.h"

namespace game {

void HideText::Hide() { _myInk.panel->DestroyChildren(); }

}  // namespace game
