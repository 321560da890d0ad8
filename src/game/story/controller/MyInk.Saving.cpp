#include "game/story/controller/MyInk.h"
#include "engine/base/Log.h"
#include "engine/platform/Preferences.h"
#include "game/core/PreferenceKeys.h"
#include "game/progress/ProgressService.h"
#include "game/progress/SaveLoadService.h"
#include "game/progress/Slot.h"
#include "game/story/controller/StoryKeys.h"
#include "game/story/controller/StoryRules.h"
#include "game/story/tap/NextInkAfterTap.h"
#include "ink/Story.h"

namespace game {

// The state is taken before the story moves on, so a restored story shows again the line that was tapped.
void MyInk::saveTextinJson() {
  if (MaySaveOnTap(*story)) {
    savedJson = story->SaveState();
    engine::Prefs().SetInt(pref::kStateTaken, 1);
    engine::Prefs().Save();
    SaveFilejson();
  }
  NextInkAfterTap->NextInk();
}

/// False, with nothing copied, once maintenance has been announced.
bool MyInk::CopyStateIntoSlot() {
  if (MaintenanceIsAnnounced()) return false;
  if (!savedJson.empty()) CurrentSlot().Progress->ChapterProgress = savedJson;
  return true;
}

// A story opened and left without a line read holds what it loaded: writing that back would carry no reading, and
// would only write over what another device of the player's has read meanwhile.
void MyInk::SaveFilejson() {
  if (!CopyStateIntoSlot()) return;
  const ProgressService& progress = *_progressService;
  const StoryDataInfo* story = progress.Stories.Find(LVL);
  if (story && progress.IsAsOnServer(*story) && progress.IsAsOnServer(CurrentSlot())) return;
  _saveLoadService->MarkCurrentStoryProgressDirty(LVL);
}

engine::Task<> MyInk::SendDataToServer() {
  co_await engine::NextFrame();
  if (!CopyStateIntoSlot()) co_return;
  if (!_progressService->IsAsOnServer(CurrentSlot())) _saveLoadService->MarkCurrentSlotDirty(LVL);
  _saveLoadService->Save();
}

engine::Task<> MyInk::GetproverkaTelefonaInGame() {
  engine::LogInfo("Getproverka");
  return SendDataToServer();
}

}  // namespace game
