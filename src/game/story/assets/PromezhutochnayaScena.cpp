/*
 * Opens the built-in scene of an older story after a fixed wait. On creation the story number is
 * read from the preferences and the scene follows after three seconds; the handler `ZapuskSceni`
 * joins at the second wait and so takes one. A story without such a scene leads back to the story
 * page.
 */
#include "game/story/assets/PromezhutochnayaScena.h"

#include "engine/Engine.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/platform/Preferences.h"
#include "game/core/SceneNames.h"
#include "game/home/MenuScenes.h"
#include "game/story/controller/StoryKeys.h"

namespace game {
namespace {

using namespace std::chrono_literals;

constexpr auto kFirstWait = 2s;
constexpr auto kSecondWait = 1s;

}  // namespace

// Stories 1 to 3 have a scene; any other number, such as 4, gives no value, which `zap` must
// handle.
std::optional<std::string> OlderStoryScene(int story) {
  switch (story) {
    case 1:
      return "History";
    case 2:
      return "HistoryTwo";
    case 3:
      return "HistoryThree";
    default:
      return std::nullopt;
  }
}

REGISTER_COMPONENT(PromezhutochnayaScena);

void PromezhutochnayaScena::Describe(engine::Schema<PromezhutochnayaScena>& schema) {
  schema.Field("LVL", &PromezhutochnayaScena::LVL);
  schema.Handler("ZapuskSceni", &PromezhutochnayaScena::ZapuskSceni);
  schema.Handler("CleanCache", &PromezhutochnayaScena::CleanCache);
}

void PromezhutochnayaScena::OnCreate() {
  // Replaces whatever the scene file gave the field, before `zap` reads it.
  LVL = engine::Prefs().GetInt(pref::kStoryNumber);
  zapusk();
}

void PromezhutochnayaScena::ZapuskSceni() { zap(); }

void PromezhutochnayaScena::CleanCache() { engine::Library().ClearCache(); }

// The waits add up: 2 s here and 1 s in `zap`.
engine::Routine PromezhutochnayaScena::zapusk() {
  co_await engine::Wait(kFirstWait);
  zap();
}

engine::Routine PromezhutochnayaScena::zap() {
  co_await engine::Wait(kSecondWait);
  const std::optional<std::string> scene = OlderStoryScene(LVL);
  if (!scene) {
    // Left here, the player would wait for good.
    engine::LogError("Story {} has no older story scene; back to the story page", LVL);
    co_await OpenMenuScene(scenes::kStoryPage);
    co_return;
  }
  const engine::LoadHandle load = engine::Library().LoadScene(*scene, engine::LoadMode::Additive);
  // A failed load is only logged; this scene stays open, since the other was to be added to it,
  // not to replace it.
  if (!co_await load) engine::LogError("The scene {} could not be opened: {}", *scene, load.Error());
}

}  // namespace game
