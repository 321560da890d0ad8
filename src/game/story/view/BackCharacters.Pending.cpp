#include "game/story/controller/MyInk.h"
#include "game/story/view/BackCharacters.h"

namespace game {

engine::Routine BackCharacters::BackCharacter() {
  _myInk.panel->DestroyChildren();
  co_return _myInk.CreateContentView(_myInk.NewText);
}

}  // namespace game
