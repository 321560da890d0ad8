/*
 * Both calls do nothing here, so no figure is created.
 */
#include "game/story/view/CreateCharacterInitializer.h"

namespace game {

void CreateCharacterInitializer::CreateCharacter(int) {}
void CreateCharacterInitializer::CharacterContinuesTalk(int) {}

}  // namespace game
