#include "game/story/controller/MyInk.h"
#include "engine/base/Log.h"
#include "engine/platform/Preferences.h"
#include "game/core/PreferenceKeys.h"
#include "game/progress/KeptProgress.h"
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

bool MyInk::HoldsOnlyWhatWasLoaded(bool withStory) const {
  const ProgressService& progress = *_progressService;
  const Slot& slot = CurrentSlot();
  // Only while the server holds the copy that was loaded: once it has taken a change, going back is one too.
  const bool isAsLoaded = !loadedSlot.version.empty() && VersionOf(slot) == loadedSlot.version &&
                          progress.ServerVersion(slot.StoryId, slot.SlotId) == loadedSlot.serverVersion;
  if (!isAsLoaded && !progress.IsAsOnServer(slot)) return false;
  if (!withStory) return true;
  const StoryDataInfo* story = progress.Stories.Find(LVL);
  return story && progress.IsAsOnServer(*story);
}

// A story opened and left without a line read sends nothing.
void MyInk::SaveFilejson() {
  if (CopyStateIntoSlot() && !HoldsOnlyWhatWasLoaded(true)) _saveLoadService->MarkCurrentStoryProgressDirty(LVL);
}

engine::Task<> MyInk::SendDataToServer() {
  co_await engine::NextFrame();
  if (!CopyStateIntoSlot()) co_return;
  if (!HoldsOnlyWhatWasLoaded(false)) _saveLoadService->MarkCurrentSlotDirty(LVL);
  _saveLoadService->Save();
}

engine::Task<> MyInk::GetproverkaTelefonaInGame() {
  engine::LogInfo("Getproverka");
  return SendDataToServer();
}

}  // namespace game
