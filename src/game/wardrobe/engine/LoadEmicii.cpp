/*
 * Copies the story number and the shown face's position when the component is created; later
 * changes in `myInk` or `inventoryScrypt` do not reach these copies.
 */
#include "game/wardrobe/engine/LoadEmicii.h"

#include "engine/Engine.h"
#include "game/story/controller/MyInk.h"
#include "game/wardrobe/engine/InventoryScrypt.h"

namespace game {

REGISTER_COMPONENT(LoadEmicii);

void LoadEmicii::Describe(engine::Schema<LoadEmicii>& schema) {
  schema.Field("myInk", &LoadEmicii::myInk).Required();
  schema.Field("inventoryScrypt", &LoadEmicii::inventoryScrypt).Required();
}

void LoadEmicii::OnCreate() {
  LVL = myInk->LVL;
  numFace = inventoryScrypt->numFace;
}

}  // namespace game
