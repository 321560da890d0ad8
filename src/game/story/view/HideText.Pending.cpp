#include "game/story/controller/MyInk.h"
#include "game/story/view/HideText.h"

namespace game {

void HideText::Hide() { _myInk.panel->DestroyChildren(); }

}  // namespace game
