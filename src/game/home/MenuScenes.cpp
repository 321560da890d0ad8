/*
 * Opens hosted scenes for the menus, logging a failure and, where the menu bar is live, offering a
 * retry.
 */
#include "game/home/MenuScenes.h"

#include "engine/Engine.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/platform/Preferences.h"
#include "game/home/ScriptForShopBarFortuneWell.h"

namespace game {

engine::Task<bool> OpenMenuScene(std::string name) {
  const engine::LoadHandle load = engine::Library().LoadScene(name);
  if (co_await load) co_return true;
  engine::LogError("The scene {} could not be opened: {}", name, load.Error());
  co_return false;
}

engine::Task<> OpenMenuSceneOrOfferRetry(std::string name) {
  if (co_await OpenMenuScene(name)) co_return;
  const auto bar = ScriptForShopBarFortuneWell::Live();
  if (!bar) co_return;
  // The closure holds its own copy of the name, and a retry that fails ends here again with a new
  // offer.
  bar->ShowNetworkError([name] { OpenMenuSceneOrOfferRetry(name); });
}

engine::Routine VisitScene(engine::Ref<engine::Component> /*owner*/, std::string name) {
  co_await engine::Wait(kLeaveDelay);
  // The active scene's name must be stored before the load replaces that scene.
  engine::Prefs().SetString(pref::kReturnScene, engine::Get<engine::Scenes>().Active().Name());
  engine::Prefs().Save();
  OpenMenuSceneOrOfferRetry(std::move(name));
}

}  // namespace game
