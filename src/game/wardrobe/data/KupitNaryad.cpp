/*
 * Grants whatever the four fields describe at the time of the call, to the story's data in memory,
 * and marks the story as changed. Uploading is a separate step, so several grants can share one.
 */
#include "game/wardrobe/data/KupitNaryad.h"

#include "engine/Engine.h"
#include "game/progress/ProgressService.h"
#include "game/progress/SaveLoadService.h"
#include "game/ui/dialogs/WaitingDialog.h"
#include "game/wardrobe/data/WardrobeService.h"

namespace game {

REGISTER_COMPONENT(KupitNaryad);

engine::Task<> KupitNaryad::kupitNaryad() {
  if (NumThing == kNpcLook) {
    GetNaryadNPC();
  } else {
    AddOutfit();
  }
  _saveLoadService->MarkStoryDirty(NumHistory);
  co_return;
}

void KupitNaryad::GetNaryadNPC() {
  StoryData& data = *_progressService->GetStoryDataInfo(NumHistory).Data;
  // `at` throws for a story without a wheel, while an unknown character is only logged.
  if (_progressService->FortuneWheelDescriptors.at(NumHistory).GetActor(NumInSpisok)) {
    data.AddRouletteNPCs(NumInSpisok, true);
  } else {
    engine::LogError("GetNaryadNPC. fortuneWheelNpc == null. NumInSpisok ={}", NumInSpisok);
  }
}

void KupitNaryad::AddOutfit() {
  // Carries the wardrobe as given. The legacy index goes along separately: `NumGarderob` 2 becomes
  // 1, and anything else 0.
  const OutfitInfo outfit{
      .OutfitType = NumThing, .StoryId = NumHistory, .WardrobeId = NumGarderob, .OutfitId = NumInSpisok};
  WardrobeService::ApplyGlobalOutfitAdd(*_progressService, *_progressService->GetStoryDataInfo(NumHistory).Data, outfit,
                                        GetWardrobeId());
}

engine::Task<> KupitNaryad::PostDataToServer() {
  _waitingDialog->Show();
  co_await _saveLoadService->Save();
  _waitingDialog->Hide();
}

}  // namespace game
