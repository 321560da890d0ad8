/*
 * Sorts the home screen's stories again on request, through the script and scene name that the
 * home screen stored here.
 */
#include "game/home/NewSaveLoadJson.h"

#include "engine/Engine.h"
#include "game/core/SceneNames.h"
#include "game/home/InstantiateCover.h"
#include "game/home/NameSpaceMain.h"
#include "game/home/NewHomeSceneScript.h"

namespace game {

REGISTER_COMPONENT(NewSaveLoadJson);

void NewSaveLoadJson::Describe(engine::Schema<NewSaveLoadJson>& schema) {
  schema.Field("instantiateCover", &NewSaveLoadJson::instantiateCover).Required();
  schema.Field("sceneName", &NewSaveLoadJson::sceneName);
}

// The home screen's OnCreate sets the name and the script together, so a matching name goes with a
// script to call.
void NewSaveLoadJson::LoadFromJsonOld() const {
  if (sceneName == scenes::kHome) newHomeSceneScript->ZapuskChooseHistory();
}

void NewSaveLoadJson::OnCreate() {
  const auto& registered = engine::Get<NameSpaceMain>().newSaveLoadJson;
  engine::LogInfo("Start: {}", registered ? registered->Path() : "");
}

}  // namespace game
