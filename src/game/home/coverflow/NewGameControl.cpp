/*
 * Places the menu bar of the cover-flow screen and leaves for other scenes. Only the story page
 * needs preparation: its slot is loaded before the visit starts.
 */
#include "game/home/coverflow/NewGameControl.h"

#include "engine/Engine.h"
#include "game/core/SceneNames.h"
#include "game/home/InstantiateCover.h"
#include "game/home/MenuScenes.h"
#include "game/home/NameSpaceMain.h"
#include "game/home/ScriptForShopBarFortuneWell.h"
#include "game/progress/ProgressService.h"

namespace game {

REGISTER_COMPONENT(NewGameControl);

void NewGameControl::Describe(engine::Schema<NewGameControl>& schema) {
  schema.Field("instantiateCover", &NewGameControl::instantiateCover).Required();
  schema.Handler("OpenScene", &NewGameControl::OpenScene);
}

void NewGameControl::OnStart() { ScriptForShopBarFortuneWell::Place(menubar::kCoverFlow); }

engine::Task<> NewGameControl::OpenScene(std::string nameScene) {
  if (nameScene == scenes::kStoryPage) {
    // Copied before the wait, as the story in front may change while the slot loads.
    const int story = engine::Get<NameSpaceMain>().numHistoryNow;
    openingStory = story;
    try {
      co_await _progressService->LoadSlot(story, _progressService->GetCurrentSlot(story).SlotId);
    } catch (...) {
      // Clears the mark so that the carousel's texts follow the front cover again. The rethrow
      // skips the visit; after a success the mark stays set.
      openingStory.reset();
      throw;
    }
  }
  Restart(VisitScene(this, std::move(nameScene)));
}

}  // namespace game
