/*
 * Changes the line at once, with no closing animation and no figure handling.
 */
#include "game/story/view/BackCharacters.h"
#include "game/story/controller/MyInk.h"

namespace game {

engine::Routine BackCharacters::BackCharacter() {
  _myInk.panel->DestroyChildren();
  co_return _myInk.CreateContentView(_myInk.NewText);
}

}  // namespace game
