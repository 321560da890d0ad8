#include "game/wardrobe/engine/ActivirovatInventoryScrip.h"

#include "engine/Engine.h"
#include "game/wardrobe/engine/InventoryScrypt.h"

namespace game {

REGISTER_COMPONENT(ActivirovatInventoryScrip);

void ActivirovatInventoryScrip::Describe(engine::Schema<ActivirovatInventoryScrip>& schema) {
  schema.Field("inventoryScrypt", &ActivirovatInventoryScrip::inventoryScrypt).Required();
}

void ActivirovatInventoryScrip::OnEnable() { inventoryScrypt->Nachalo(); }

}  // namespace game
