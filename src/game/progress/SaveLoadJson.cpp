/*
 * Exposes two strings to the scene schema and sets the path anew on creation.
 */
#include "game/progress/SaveLoadJson.h"

#include "engine/Engine.h"
#include "engine/platform/AppInfo.h"

namespace game {

REGISTER_COMPONENT(SaveLoadJson);

void SaveLoadJson::Describe(engine::Schema<SaveLoadJson>& schema) {
  schema.Field("save", &SaveLoadJson::save);
  schema.Field("path", &SaveLoadJson::path);
}

void SaveLoadJson::OnCreate() {
  const std::filesystem::path& folder = engine::Get<engine::AppInfo>().dataFolder;
  // Without a data folder, `path` keeps the value it already had.
  if (!folder.empty()) path = (folder / "Scene" / "Save.json").string();
}

}  // namespace game
