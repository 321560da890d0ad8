/*
 * Gives both endings their shared steps: showing stat gains, copying the Ink state into the slot,
 * and saving with retries. A save reports success as a bool; false and an exception are treated
 * alike and lead to another try.
 */
#include "game/story/controller/EndingPart.h"

#include "engine/base/Log.h"
#include "engine/ui/Text.h"
#include "game/progress/ProgressService.h"
#include "game/progress/SaveLoadService.h"
#include "game/story/controller/LevelTable.h"
#include "game/story/controller/MyInk.h"
#include "ink/Story.h"

namespace game {
namespace {

// Turns an exception into false, so `Insist` has a single sign of failure to loop on.
engine::Task<bool> Attempt(std::function<engine::Task<bool>()> save) {
  try {
    co_return co_await save();
  } catch (const std::exception& failure) {
    engine::LogWarning("The ending was not saved: {}", failure.what());
  }
  co_return false;
}

}  // namespace

StoryData& EndingPart::SharedData() const { return *_progressService->GetStoryDataInfo(_myInk.LVL).Data; }

void EndingPart::ShowModifiedStatsForChapter() const {
  const NumLevel& level = _myInk.Level();
  for (size_t i = 0; i < level.AllStats.size(); ++i) {
    const std::string gain = Vars().Text(level.kakoySeriaStatbrat.at(i));
    // A plate without gain is hidden: "0" and "+0" count as none, "+2" stays.
    if (gain == "0" || gain == "+0") level.PlashkaSkolkoZaSeriuStatovSobrali.at(i)->SetActive(false);
    level.statsForSeria.at(i)->SetText(gain);
  }
}

void EndingPart::SaveWalkThrought() const {
  Slot& slot = _myInk.CurrentSlot();
  // One saved state serves both as the current one and as the chapter's start.
  _myInk.savedJson = _myInk.savedJsonStartSeria = _myInk.story->SaveState();
  slot.Progress->ChapterProgress = _myInk.savedJson;
  slot.Book = _myInk.Book;
  slot.Chapter = _myInk.seria;
}

engine::Task<> EndingPart::Insist(std::function<engine::Task<bool>()> save) const {
  while (!co_await Attempt(save)) {
    const engine::Completion<> repeated;
    // Waits here until the retry is chosen; there is no limit on the number of rounds.
    _myInk.OfferRetry([repeated] { repeated.Resolve(); });
    co_await repeated.AsTask();
  }
}

engine::Task<> EndingPart::InsistOnUpload() const {
  return Insist([this] { return _saveLoadService->SaveAndConfirm(_myInk.LVL, _myInk.CurrentSlot().SlotId); });
}

}  // namespace game
