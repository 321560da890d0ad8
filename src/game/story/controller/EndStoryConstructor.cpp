/*
 * Finishes a story: records it, pays the bonus when it is due, marks it completed and takes over
 * its achievements. These changes are made locally first, and then the result is sent and repeated
 * until confirmed.
 */
#include "game/story/controller/EndStoryConstructor.h"

#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "game/home/NameSpaceMain.h"
#include "game/progress/ProgressService.h"
#include "game/story/controller/EndingRules.h"
#include "game/story/controller/MyInk.h"

namespace game {

engine::Task<> EndStoryConstructor::SaveData() {
  _myInk.BtnGarderobActive->SetInteractable(true);
  _myInk.proshliGlavu = ChapterRewardType::FINAL_CHAPTER_OF_STORY;
  _myInk.SeriyaProidena = RecordFinishedStory(SharedData(), {_myInk.LVL, _myInk.Book, _myInk.seria});
  _myInk.SendEndChapterStatistic(_myInk.LVL, _myInk.Book, _myInk.seria);
  ShowModifiedStatsForChapter();
  SaveWalkThrought();
  engine::Prefs().Save();
  PayFirstCompletion();

  _myInk.CurrentSlot().StoryStatus = StoryStatus::COMPLETED;
  SharedData().CompletedStoryOnce = true;
  engine::Get<NameSpaceMain>().SetAvailability(_myInk.LVL, Availability::Playable);
  RecordAchievements(SharedData(), Vars());

  _myInk.SaveFilejson();
  co_await _myInk.SendDataToServer();
  co_await InsistOnUpload();
}

// Relies on its place in `SaveData`: after `SeriyaProidena` has been set for this ending, but
// before `CompletedStoryOnce` becomes true, which would rule out the bonus.
void EndStoryConstructor::PayFirstCompletion() const {
  if (_myInk.SeriyaProidena || engine::Get<NameSpaceMain>().isSpecialStory || SharedData().CompletedStoryOnce) return;
  _myInk.briliant += kStoryBonus;
  _myInk.SaveBriliant();
}

}  // namespace game
