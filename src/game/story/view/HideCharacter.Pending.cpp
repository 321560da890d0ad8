/*
 * Leaves the figures as they are when asked to hide.
 */
#include "game/story/view/HideCharacter.h"

namespace game {

void HideCharacter::Hide() {}

}  // namespace game
