/*
 * Saves two authored version values to the preferences, then loads a content catalogue and the
 * scene "Main" while showing the progress. `OnStart` starts `Load`, which is also registered as a
 * handler so that scene data can call it by name.
 */
#include "game/core/loading/LoadScene.h"

#include "engine/Engine.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Text.h"
#include "game/core/Settings.h"

namespace game {

namespace {
constexpr auto kDelay = 0.1s;
constexpr const char* kCataloguePath = "/Loc/TestAdres/Android/catalog_2022.08.31.11.59.27.json";
}  // namespace

REGISTER_COMPONENT(LoadScene);

void LoadScene::Describe(engine::Schema<LoadScene>& schema) {
  schema.Field("text", &LoadScene::_text).Required();
  schema.Field("versiaDlyaObnovleniya", &LoadScene::_updateVersion);
  schema.Field("versionGameBundle", &LoadScene::_bundleVersion);
  schema.Handler("Load", &LoadScene::Load);
}

void LoadScene::OnStart() {
  engine::Prefs().SetString("SaveversiaDlyaObnovleniya", _updateVersion);
  engine::Prefs().SetInt("versionGameBundle", _bundleVersion);
  engine::Prefs().Save();
  Load();
}

engine::Routine LoadScene::Load() {
  co_await engine::Wait(kDelay);
  // The catalogue has to be in place before the scene is requested from it. The path brings its
  // own leading slash.
  co_await engine::Library().LoadCatalogue(engine::Inject<Settings>()->contentUrl + kCataloguePath);
  const engine::LoadHandle scene = engine::Library().LoadScene("Main");
  // Updates the label once a frame until loading ends; a progress of 0.25 shows as 25.
  while (!scene.IsDone()) {
    _text->SetText(fmt::format("{}", scene.Progress() * 100));
    co_await engine::NextFrame();
  }
}

}  // namespace game
