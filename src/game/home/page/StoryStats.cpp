/*
 * Fills two kinds of stat display: a place that is emptied and later receives a loaded template of
 * plates, and a single label that takes its number from the story's current slot. Emptying and
 * placing are separate calls, and placing removes nothing, so the place must be emptied first or
 * the plates pile up.
 */
#include "game/home/page/StoryStats.h"

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "game/progress/ProgressService.h"

namespace game {

REGISTER_COMPONENT(OpenHistoryStats);

void OpenHistoryStats::Describe(engine::Schema<OpenHistoryStats>& schema) {
  schema.Field("parentHistoryStats", &OpenHistoryStats::parentHistoryStats).Required();
  schema.Handler("LoadHistoryStats", &OpenHistoryStats::LoadHistoryStats);
}

void OpenHistoryStats::LoadHistoryStats(const std::string& /*name*/) const { parentHistoryStats->DestroyChildren(); }

void OpenHistoryStats::loadStats_C(const engine::AssetHandle<engine::Template>& load) const {
  // A failed load is logged and leaves the place as it was.
  if (!load.Succeeded()) {
    engine::LogError("The stat plates failed to load: {}", load.Error());
    return;
  }
  engine::Instantiate(load.Result(), parentHistoryStats);
}

REGISTER_COMPONENT(LoadStatOnMainMenuPlaOkno);

void LoadStatOnMainMenuPlaOkno::Describe(engine::Schema<LoadStatOnMainMenuPlaOkno>& schema) {
  using Self = LoadStatOnMainMenuPlaOkno;
  schema.Field("numStory", &Self::numStory).Required();
  schema.Field("Sohranennoenazvanie", &Self::Sohranennoenazvanie).Required();
  schema.Field("textKolvoStat", &Self::textKolvoStat).Required();
}

// Reads the slot at each enabling, so the number is fresh when the plate appears again but doesn't
// follow changes while it stays visible.
void LoadStatOnMainMenuPlaOkno::OnEnable() {
  const int value = _progressService->GetCurrentSlot(numStory).Progress->GetStat(Sohranennoenazvanie);
  textKolvoStat->SetText(std::to_string(value));
}

}  // namespace game
