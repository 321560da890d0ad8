/*
 * Forwards three menu handlers to the panels they open, one call each, and keeps nothing but the
 * references to those panels.
 */
#include "game/extras/panels/Story23MainScriptSettingMechanics.h"

#include "engine/Engine.h"
#include "game/extras/panels/Case.h"
#include "game/extras/panels/Story23Inventory.h"
#include "game/extras/panels/Story23Map.h"

namespace game {

REGISTER_COMPONENT(Story23MainScriptSettingMechanics);

void Story23MainScriptSettingMechanics::Describe(engine::Schema<Story23MainScriptSettingMechanics>& schema) {
  using Self = Story23MainScriptSettingMechanics;
  // The handlers dereference these three references with no null check, so all three have to be
  // bound in the scene.
  schema.Field("Story23Map", &Self::_story23Map).Required();
  schema.Field("Case", &Self::_case).Required();
  schema.Field("Story23Inventory", &Self::_story23Inventory).Required();
  schema.Handler("OpenMagicBook", &Self::OpenMagicBook);
  schema.Handler("OpenMap", &Self::OpenMap);
  schema.Handler("OpenInventory", &Self::OpenInventory);
}

void Story23MainScriptSettingMechanics::OpenMagicBook() { _case->OpenCase(); }

void Story23MainScriptSettingMechanics::OpenMap() { _story23Map->OpenMap(); }

void Story23MainScriptSettingMechanics::OpenInventory() { _story23Inventory->OpenInventory(); }

}  // namespace game
