#include "game/story/controller/LoadingWalkthroughDataConstructor.h"

#include "engine/Engine.h"
#include "engine/base/Random.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Canvas.h"
#include "game/progress/KeptProgress.h"
#include "game/progress/ProgressService.h"
#include "game/progress/SaveLoadService.h"
#include "game/server/ApiRequest.h"
#include "game/server/ServerTrouble.h"
#include "game/server/WithinOneRequest.h"
#include "game/stats/StoryStatsStartInitializer.h"
#include "game/story/assets/LoadAssetsOnStartStory.h"
#include "game/story/controller/MyInk.h"
#include "game/story/controller/StoryKeys.h"
#include "game/story/controller/StoryRules.h"
#include "game/wardrobe/data/WardrobeService.h"
#include "ink/Story.h"

namespace game {
namespace {

constexpr int kCheckPointAfterLoadingState = 7;
constexpr int kCheckPointAfterContinuing = 8;
constexpr int kCheckPointAfterRestoring = 9;

/// Saves made in this chapter hold choices that its script no longer has.
constexpr ChapterPosition kChapterWithStaleChoices{.story = 7, .book = 3, .chapter = 6};

// The failures of these are no failed request's, so the window that tells them reads what they note.
void RequireSlot(const Slot* slot) {
  if (slot) return;
  engine::Get<ServerTroubles>().Note(ServerTrouble::kBusy);
  throw std::runtime_error("the server refused to hand out the slot");
}

void ForgetExpectedPosition() { engine::Prefs().DeleteKey(pref::kExpectedPosition); }

}  // namespace

engine::Routine LoadingWalkthroughDataConstructor::LoadingWalkthroughData() {
  try {
    co_await Restore();
  } catch (const ink::Error& error) {
    _myInk.CheckExpectedPosition(kCheckPointAfterContinuing);
    _myInk.FailStartOnInk();
    engine::LogError("Oshibka 44:{}", error.what());
    co_return;
  } catch (const std::exception& error) {
    _myInk.FailStartOnNetwork();
    engine::LogError("The story could not be restored: {}", error.what());
    co_return;
  }

  _myInk.seria = _myInk.seriaNow = _myInk.SeriaNowForLvL = Vars().Int(InkVar::kChapter);
  engine::Prefs().SetInt(pref::kChapter, _myInk.seria);
  engine::Prefs().Save();
  _myInk.CheckExpectedPosition(kCheckPointAfterRestoring);
  if (!_myInk.zapuskSceni) RequestSceneAssets();
}

engine::Task<> LoadingWalkthroughDataConstructor::Restore() {
  switch (static_cast<StartMode>(_myInk.nachaloContinius)) {
    case StartMode::RestartStory:
      co_await RestartStory();
      break;
    case StartMode::RestartChapter:
      co_await RestartChapter();
      break;
    case StartMode::RestartBook:
      co_await RestartBook();
      break;
    default:
      co_await ContinueStory();
  }
  // The check queues what it adds, so it goes out with the opening's own change.
  if (_wardrobeService->EnsureWardrobeProgressOnStoryStart(_myInk, _myInk.LVL)) co_await SendOpenedSlot();
}

// Through the save queue, as every change of a slot goes: a refusal keeps it on the device and says so, and the
// story opens all the same. The opening waits for the pass, so that the story's first scene is not built while its
// slot is being written out; but no longer than for one request, since a server that takes the save and never
// answers would hold it for all the pass's tries. Then the pass runs on behind the story. An opening that changed
// nothing of the slot sends nothing of it: it would write what was loaded over what another device has read since.
engine::Task<> LoadingWalkthroughDataConstructor::SendOpenedSlot() {
  if (!_myInk.HoldsOnlyWhatWasLoaded(false)) _saveLoadService->MarkCurrentSlotDirty(_myInk.LVL);
  try {
    co_await engine::WithTimeout(_saveLoadService->Save(), engine::Seconds(kRequestTimeoutSec));
  } catch (const engine::TimedOut&) {
    engine::LogWarning("[SaveLoad] The server has not answered the save of story {} yet; the story opens", _myInk.LVL);
    _saveLoadService->KeepUnanswered();
  }
}

engine::Task<> LoadingWalkthroughDataConstructor::ContinueStory() {
  RequireSlot(co_await WithinOneRequest(_progressService->LoadSlot(_myInk.LVL, _myInk.CurrentSlot().SlotId)));
  if (_myInk.CurrentSlot().IsProgressEmpty()) co_return co_await BeginFromEmptySlot();

  const bool isRepaired = RepairSavedChoices();
  LoadStateOfSlot();
  // The stats copied from the state are no change of the opening's own; a repaired state is.
  const Slot& loaded = _myInk.CurrentSlot();
  _myInk.loadedSlot = {.version = isRepaired ? "" : VersionOf(loaded),
                       .serverVersion = _progressService->ServerVersion(loaded.StoryId, loaded.SlotId)};
  _myInk.CheckExpectedPosition(kCheckPointAfterLoadingState);
  MarkOpened(Vars().Int(InkVar::kChapter));
  _myInk.CheckExpectedPosition(kCheckPointAfterContinuing);
  co_await SendOpenedSlot();
}

engine::Task<> LoadingWalkthroughDataConstructor::BeginFromEmptySlot() {
  ForgetExpectedPosition();
  BuildStory();
  const std::string state = _myInk.story->SaveState();
  if (_myInk.nachaloSerii == 0) _myInk.savedJsonStartSeria = _myInk.savedJson = state;
  _myInk.nachaloSerii = 1;
  engine::Prefs().SetInt(pref::kChapterBegun, 1);
  MarkOpened(Vars().Int(InkVar::kChapter));

  // The checkpoints go first: once the slot holds a state, no later start makes up for missing ones.
  Slot start = _myInk.CurrentSlot();
  start.Progress->ChapterProgress = state;
  if (!co_await WithinOneRequest(_progressService->SaveStartChapter(start)) ||
      !co_await WithinOneRequest(_progressService->SaveStartBook(start))) {
    throw std::runtime_error("the server did not take the first checkpoints");
  }
  _myInk.CurrentSlot().Progress->ChapterProgress = state;
  co_await WithinOneRequest(_progressService->UpdateSlot(_myInk.CurrentSlot()));
}

engine::Task<> LoadingWalkthroughDataConstructor::FetchBookStart() {
  ForgetExpectedPosition();
  RequireSlot(
      co_await WithinOneRequest(_progressService->ReplayBook(_myInk.LVL, _myInk.CurrentSlot().SlotId, _myInk.Book)));
}

engine::Task<> LoadingWalkthroughDataConstructor::RestartStory() {
  co_await FetchBookStart();
  LoadStateOfSlot();
  MarkOpened(1);
  co_await WithinOneRequest(_progressService->SaveStartChapter(_myInk.CurrentSlot()));
}

engine::Task<> LoadingWalkthroughDataConstructor::RestartChapter() {
  ForgetExpectedPosition();
  RequireSlot(co_await WithinOneRequest(_progressService->ReplayChapter(_myInk.LVL, _myInk.CurrentSlot().SlotId)));
  RepairSavedChoices();
  LoadStateOfSlot();
  _myInk.savedJsonStartSeria = _myInk.savedJson;
  _myInk.CurrentSlot().StoryStatus = StoryStatus::IN_PROGRESS;
  _myInk.RefreshView();
}

engine::Task<> LoadingWalkthroughDataConstructor::RestartBook() {
  co_await FetchBookStart();
  LoadStateOfSlot();
  _myInk.savedJsonStartSeria = _myInk.savedJson;
  _myInk.CurrentSlot().StoryStatus = StoryStatus::IN_PROGRESS;
  _myInk.RefreshView();
  co_await WithinOneRequest(_progressService->SaveStartChapter(_myInk.CurrentSlot()));
  _myInk.CurrentSlot().Progress->ChapterStatus = ChapterStatus::OPENED;
}

void LoadingWalkthroughDataConstructor::BuildStory() {
  try {
    _myInk.story = std::make_shared<ink::Story>(_myInk.inkJSONAsset);
  } catch (const ink::Error& error) {
    // The download is at fault and not the save, so the way on must not be a restart of the chapter.
    engine::Get<ServerTroubles>().Note(ServerTrouble::kDamaged);
    throw std::runtime_error(fmt::format("its script arrived damaged: {}", error.what()));
  }
  _myInk.story->SetRandomSeed(engine::Get<engine::Random>().Int(0, std::numeric_limits<std::int16_t>::max()));
}

void LoadingWalkthroughDataConstructor::LoadStateOfSlot() {
  const std::string state = _myInk.CurrentSlot().Progress->ChapterProgress.value_or("");
  BuildStory();
  _myInk.story->LoadState(state);
  _myInk.savedJson = state;
  _myInk.namewindow = Vars().Text(InkVar::kPopUpText);
  _myInk.storyStatsStartInitializer->InitializeOnStart();
}

bool LoadingWalkthroughDataConstructor::RepairSavedChoices() {
  auto& state = _myInk.CurrentSlot().Progress->ChapterProgress;
  if (!state || _myInk.Position() != kChapterWithStaleChoices) return false;
  std::string repaired = WithoutSavedChoices(*state);
  if (repaired == *state) return false;
  *state = std::move(repaired);
  return true;
}

void LoadingWalkthroughDataConstructor::MarkOpened(int chapter) {
  Slot& slot = _myInk.CurrentSlot();
  slot.Book = _myInk.Book;
  slot.Chapter = chapter;
  slot.StoryStatus = StoryStatus::IN_PROGRESS;
  slot.Progress->ChapterStatus = ChapterStatus::OPENED;
}

void LoadingWalkthroughDataConstructor::RequestSceneAssets() {
  _myInk.SwitchGarderob = _myInk.KakoyGarderobSeychas = _wardrobeService->ReadWardrobeIndexFromInk(_myInk);
  _myInk.PanelSohranenie->Get<engine::Canvas>()->sortingOrder = CanvasOrder::kSavingPanelAtStart;
  _myInk.zapuskSceni = true;
  _myInk.LoadAssetsOnStartStory->LoadLocation();
}

}  // namespace game
