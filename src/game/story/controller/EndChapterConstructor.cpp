/*
 * Closes a finished chapter and moves the saved progress to the next one. The new position comes
 * from the script's variables, the chapter is judged and recorded against the old one, and the
 * story is stepped to its next line and saved locally. Only then does the upload start, repeating
 * its confirmed steps until they succeed.
 */
#include "game/story/controller/EndChapterConstructor.h"

#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "game/home/NameSpaceMain.h"
#include "game/progress/ProgressService.h"
#include "game/story/controller/EndingRules.h"
#include "game/story/controller/MyInk.h"
#include "game/story/controller/SaveJsonToServerConstructor.h"
#include "game/story/controller/StoryKeys.h"
#include "game/story/tap/NextInkAfterTap.h"
#include "game/story/tap/TurnOnOffTapMouseConstructor.h"

namespace game {
namespace {
constexpr int kCheckPointBeforeSaving = 1;
constexpr int kCheckPointAfterSaving = 2;
}  // namespace

engine::Task<> EndChapterConstructor::SaveData() {
  // Kept before `Book` and `seria` are overwritten, since the reward, the statistics and the book
  // comparison in `Upload` need the old position.
  _ended = {_myInk.LVL, _myInk.Book, _myInk.seria};
  _myInk.Book = Vars().Int(InkVar::kBook);
  _myInk.seria = Vars().Int(InkVar::kChapter);
  if (_ended.story == kStoryWithPositionCheck && _ended.book == 1 && _myInk.Book == 2) {
    engine::Prefs().SetString(pref::kExpectedPosition, "10-2-1");
  }
  _myInk.CloseChapter();
  ChangeStatePassedChapter();
  _myInk.SendEndChapterStatistic(_ended.story, _ended.book, _ended.chapter);
  ShowModifiedStatsForChapter();
  EnterNextChapter();

  co_await Upload();
  // Reached only after `Upload` has finished, so the reset waits for the server too.
  engine::Prefs().SetInt(pref::kChapterEndAdvert, 0);
  engine::Prefs().Save();
}

void EndChapterConstructor::ChangeStatePassedChapter() {
  const ChapterPosition next{_myInk.LVL, _myInk.Book, _myInk.seria};
  // The reward is decided from the furthest place reached, which the next line moves, so these two
  // must not be swapped.
  _myInk.proshliGlavu = RewardTypeOf(SharedData(), _ended, next);
  _myInk.SeriyaProidena = RecordFinishedChapter(SharedData(), _ended, next);
}

// The next chapter is saved standing on its first line, which is read here but not shown.
void EndChapterConstructor::EnterNextChapter() {
  _myInk.NextInkAfterTap->NextInk();
  _myInk.EnableMouseTap->TurnOffTap();

  _myInk.CheckExpectedPosition(kCheckPointBeforeSaving);
  SaveWalkThrought();
  engine::Prefs().Save();
  _myInk.CheckExpectedPosition(kCheckPointAfterSaving);

  engine::Get<NameSpaceMain>().SetAvailability(_myInk.LVL, Availability::Playable);
  _myInk.CurrentSlot().Progress->ChapterStatus = ChapterStatus::CLOSED;
}

engine::Task<> EndChapterConstructor::Upload() {
  _myInk.SaveFilejson();
  co_await _myInk.SendDataToServer();
  co_await Insist([this] { return _progressService->SaveStartChapter(_myInk.CurrentSlot()); });
  // A new book gets a checkpoint besides the chapter's: 1-9 to 2-1 saves both, 1-3 to 1-4 only the
  // chapter.
  if (_ended.book != _myInk.Book) {
    co_await Insist([this] { return _progressService->SaveStartBook(_myInk.CurrentSlot()); });
  }
  co_await _myInk.saveJsonToServerConstructor->SendJsonToServer();
  co_await InsistOnUpload();
}

}  // namespace game
