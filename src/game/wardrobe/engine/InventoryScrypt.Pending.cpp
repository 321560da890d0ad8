#include "game/wardrobe/engine/InventoryScrypt.h"
#include "engine/Engine.h"

namespace game {

REGISTER_COMPONENT(InventoryScrypt);

void InventoryScrypt::StartPromezhutochnayaScena() {}
const InputName& InventoryScrypt::NameInput(int) const { throw std::out_of_range("the story has no name input"); }

}  // namespace game
