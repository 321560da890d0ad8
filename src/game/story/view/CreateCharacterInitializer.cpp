/*
 * Creates one creator for each figure kind; the calls look them up with at(), which throws for a
 * missing key.
 */
#include "game/story/view/CreateCharacterInitializer.h"

#include "game/story/controller/MyInk.h"
#include "game/story/view/CreateGG.h"
#include "game/story/view/CreateNPC.h"

namespace game {

CreateCharacterInitializer::CreateCharacterInitializer(MyInk& myInk) {
  _character[MyInk::CREATE_GG] = std::make_unique<CreateGG>(myInk);
  _character[MyInk::CREATE_NPC] = std::make_unique<CreateNPC>(myInk);
}

}  // namespace game
