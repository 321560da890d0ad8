#include "game/progress/SaveLoadService.h"

#include <algorithm>
#include <set>

#include "engine/base/Log.h"
#include "engine/platform/AppInfo.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "game/core/Device.h"
#include "game/core/StartNotices.h"
#include "game/progress/ProgressService.h"
#include "game/server/ApiException.h"

namespace game {
namespace {

using engine::Seconds;
using engine::Task;

constexpr Seconds kQuitLimitOnPhones(2);
constexpr Seconds kQuitLimitElsewhere(5);
/// Lets the last pass notice its own limit, and say so, before the game ends.
constexpr Seconds kQuitGrace(0.25);

/// How each record of a kept mark stands to the server's copy; a record that the mark lacks counts as taken.
struct KeptStandings {
  KeptStanding slot = KeptStanding::Taken;
  KeptStanding story = KeptStanding::Taken;

  bool IsOvertaken() const { return slot == KeptStanding::Overtaken || story == KeptStanding::Overtaken; }
};

KeptStandings Judged(const KeptProgress::Mark& kept, const ProgressService& progress) {
  KeptStandings judged;
  if (kept.slot && kept.slotId) {
    judged.slot = Judge(VersionOf(*kept.slot), kept.slotBase, progress.ServerVersion(kept.storyId, *kept.slotId),
                        kept.slotBaseReading, progress.ServerReading(kept.storyId, *kept.slotId));
  }
  if (kept.story) judged.story = Judge(VersionOf(*kept.story), kept.storyBase, progress.ServerVersion(kept.storyId));
  return judged;
}

template <class Signal>
std::function<void()> Subscribe(Signal& signal, typename Signal::Callback callback) {
  return [&signal, id = signal.Add(std::move(callback))] { signal.Remove(id); };
}

}  // namespace

void SaveLoadService::Initialize() {
  _unsubscribers = {
      Subscribe(_progressService->SlotCreated, [this](int storyId, int slotId) { MarkSlotDirty(storyId, slotId); }),
      Subscribe(_progressService->StoryCreated, [this](int storyId) { MarkStoryDirty(storyId); }),
      Subscribe(engine::World::Current().quitting, [this] { OnApplicationQuitHandler(); }),
      Subscribe(engine::Get<engine::Scenes>().unloaded, [this](const std::string& scene) { OnSceneUnloaded(scene); }),
  };
  Autosave();
}

void SaveLoadService::Dispose() {
  for (const auto& unsubscribe : std::exchange(_unsubscribers, {})) unsubscribe();
  _cts.Cancel();
}

Task<> SaveLoadService::Autosave() {
  while (!_cts.IsCancelled()) {
    co_await engine::Wait(STATE_SAVE_INTERVAL_SEC).Unless(_cts);
    co_await Save();
  }
}

void SaveLoadService::MarkSlotDirty(int storyId, int slotId) { _slotsQueue.waiting.insert({storyId, slotId}); }

void SaveLoadService::MarkCurrentSlotDirty(int storyId) {
  MarkSlotDirty(storyId, _progressService->GetCurrentSlot(storyId).SlotId);
}

void SaveLoadService::MarkStoryDirty(int storyId) { _storiesQueue.waiting.insert({storyId}); }

void SaveLoadService::MarkStoryProgressDirty(int storyId, int slotId) {
  _storyProgressesQueue.waiting.insert({storyId, slotId});
}

void SaveLoadService::MarkCurrentStoryProgressDirty(int storyId) {
  MarkStoryProgressDirty(storyId, _progressService->GetCurrentSlot(storyId).SlotId);
}

void SaveLoadService::DropMarks() {
  _slotsQueue = _storiesQueue = _storyProgressesQueue = {};
  _heldStories.clear();
  _unanswered.clear();
  ++_drops;
  _inFlight.reset();
  _inFlightQueue = nullptr;
  // What the device keeps is the stored player's, and waits for the next load.
  _hasTakenBack = false;
}

bool SaveLoadService::MayUpload() const { return _canSave && _progressService->Initialized; }

bool SaveLoadService::IsWaiting(int storyId, int slotId) const {
  return _slotsQueue.waiting.contains({storyId, slotId}) || _storiesQueue.waiting.contains({storyId}) ||
         _storyProgressesQueue.waiting.contains({storyId, slotId});
}

bool SaveLoadService::HasUnsentChanges(int storyId, int slotId) const {
  const Mark slot{storyId, slotId};
  const auto holds = [&](const Queue& queue) { return queue.waiting.contains(slot) || queue.failed.contains(slot); };
  return _inFlight == slot || holds(_slotsQueue) || holds(_storyProgressesQueue);
}

Task<> SaveLoadService::Save() {
  if (_saving || !MayUpload()) return {};
  _pass = RunPass();
  return _pass;
}

Task<> SaveLoadService::RunPass() {
  ProgressService& progress = *_progressService;
  _saving = true;
  _lookedAt.clear();
  co_await Drain(&_slotsQueue, [&](Mark mark) { return progress.UpdateSlot(mark.storyId, *mark.slotId); });
  co_await Drain(&_storiesQueue, [&](Mark mark) { return progress.UpdateStory(mark.storyId); });
  co_await Drain(&_storyProgressesQueue,
                 [&](Mark mark) { return progress.UpdateStoryProgress(mark.storyId, *mark.slotId); });
  _saving = false;
}

Task<> SaveLoadService::Drain(Queue* queue, Upload upload) {
  while (!queue->waiting.empty() && MayUpload()) {
    const Mark mark = *queue->waiting.begin();
    if (_heldStories.contains(mark.storyId)) {
      // Once a pass: what its uploads hold back meanwhile waits for the next.
      if (!_lookedAt.contains(mark.storyId)) {
        const int drops = _drops;
        const std::optional<bool> overtaken = co_await IsHeldOvertaken(mark.storyId);
        if (drops != _drops) continue;
        if (overtaken && *overtaken) continue;
        _lookedAt[mark.storyId] = overtaken.has_value();
        if (overtaken) _heldStories.erase(mark.storyId);
      }
      if (!_lookedAt.at(mark.storyId)) {
        // The server cannot be asked either: the story's marks wait for the next pass.
        for (const Mark& waiting : OrderedSet<Mark>(queue->waiting)) {
          if (waiting.storyId == mark.storyId && queue->waiting.erase(waiting)) queue->failed.insert(waiting);
        }
        KeepOnDevice();
        continue;
      }
      if (!queue->waiting.contains(mark)) continue;
    }
    queue->waiting.erase(mark);
    _inFlight = mark;
    _inFlightQueue = queue;
    const auto sent = VersionsSent(*queue, mark);
    bool isTaken = false;
    bool isUnanswered = false;
    ServerTrouble refusal = ServerTrouble::kBusy;
    try {
      isTaken = co_await upload(mark);
      if (!isTaken) throw std::runtime_error(fmt::format("the server refused story {}", mark.storyId));
    } catch (const ApiException& failure) {
      engine::LogError("[SaveLoad] {}", failure.what());
      refusal = failure.Trouble;
      isUnanswered = failure.FromNetwork;
      // Only a caller that waits for the upload tells its failure in a window.
      if (_confirming == 0) engine::Get<ServerTroubles>().Withdraw(failure);
    } catch (const std::exception& failure) {
      engine::LogError("[SaveLoad] {}", failure.what());
    }
    // Dropped meanwhile: what memory holds now is another player's, and what the device keeps is not.
    if (!std::exchange(_inFlight, std::nullopt)) continue;
    _inFlightQueue = nullptr;
    if (!isTaken) {
      _heldStories.insert(mark.storyId);
      if (isUnanswered) {
        for (const auto& [record, version] : sent) _unanswered[record].insert(version);
      }
      queue->failed.insert(mark);
      KeepBecauseRefused(refusal);
    } else {
      for (const auto& [record, version] : sent) _unanswered.erase(record);
      if (_isKeeping) KeepOnDevice();
    }
  }
  for (const Mark& mark : std::exchange(queue->failed, {})) queue->waiting.insert(mark);
}

std::vector<std::pair<SaveLoadService::Record, std::string>> SaveLoadService::VersionsSent(const Queue& queue,
                                                                                           const Mark& mark) const {
  const ProgressService& progress = *_progressService;
  std::vector<std::pair<Record, std::string>> sent;
  if (&queue != &_slotsQueue) {
    if (const StoryDataInfo* story = progress.Stories.Find(mark.storyId)) {
      sent.emplace_back(Record{mark.storyId, std::nullopt}, VersionOf(*story));
    }
  }
  if (mark.slotId) {
    const auto held = std::ranges::find_if(
        progress.Slots, [&](const Slot& slot) { return slot.StoryId == mark.storyId && slot.SlotId == *mark.slotId; });
    if (held != progress.Slots.end()) sent.emplace_back(Record{mark.storyId, mark.slotId}, VersionOf(*held));
  }
  return sent;
}

// The same judgement as the start's over what the device kept, of the marks that a pass would send now, with the
// server's copies fetched afresh.
Task<std::optional<bool>> SaveLoadService::IsHeldOvertaken(int storyId) {
  ProgressService& progress = *_progressService;
  KeptProgress held = Unsent();
  std::erase_if(held.marks, [&](const KeptProgress::Mark& kept) { return kept.storyId != storyId; });
  std::set<int> slotIds;
  for (const KeptProgress::Mark& kept : held.marks) {
    if (kept.slotId) slotIds.insert(*kept.slotId);
  }
  if (slotIds.empty()) {
    const StoryDataInfo* story = progress.Stories.Find(storyId);
    slotIds.insert(story ? story->ActiveSlot : 0);
  }

  std::vector<ProgressService::ServerCopies> copies;
  try {
    for (const int slotId : slotIds) {
      std::optional<ProgressService::ServerCopies> copy = co_await progress.LookAtServerCopies(storyId, slotId);
      if (!copy) throw std::runtime_error(fmt::format("the server would not hand out story {}", storyId));
      copies.push_back(std::move(*copy));
    }
  } catch (const ApiException& failure) {
    engine::LogError("[SaveLoad] {}", failure.what());
    if (_confirming == 0) engine::Get<ServerTroubles>().Withdraw(failure);
    co_return std::nullopt;
  } catch (const std::exception& failure) {
    engine::LogError("[SaveLoad] {}", failure.what());
    co_return std::nullopt;
  }

  // A save that went out without an answer may have arrived: progress made over it was made over this device's own.
  const auto mayHaveSent = [&](const Record& record, const std::string& version) {
    const auto sent = _unanswered.find(record);
    return sent != _unanswered.end() && sent->second.contains(version);
  };
  for (KeptProgress::Mark& kept : held.marks) {
    if (kept.slotId && mayHaveSent({storyId, kept.slotId}, progress.ServerVersion(storyId, *kept.slotId))) {
      kept.slotBase = progress.ServerVersion(storyId, *kept.slotId);
      kept.slotBaseReading = progress.ServerReading(storyId, *kept.slotId);
    }
    if (kept.story && mayHaveSent({storyId, std::nullopt}, progress.ServerVersion(storyId))) {
      kept.storyBase = progress.ServerVersion(storyId);
    }
  }
  const bool isOvertaken = std::ranges::any_of(
      held.marks, [&](const KeptProgress::Mark& kept) { return Judged(kept, progress).IsOvertaken(); });
  if (isOvertaken) GiveWayToLaterSave(storyId, copies);
  co_return isOvertaken;
}

void SaveLoadService::GiveWayToLaterSave(int storyId, const std::vector<ProgressService::ServerCopies>& copies) {
  for (Queue* queue : {&_slotsQueue, &_storiesQueue, &_storyProgressesQueue}) {
    for (OrderedSet<Mark>* marks : {&queue->waiting, &queue->failed}) {
      for (const Mark& mark : OrderedSet<Mark>(*marks)) {
        if (mark.storyId == storyId) marks->erase(mark);
      }
    }
  }
  _heldStories.erase(storyId);
  std::erase_if(_unanswered, [&](const auto& entry) { return entry.first.first == storyId; });
  for (const ProgressService::ServerCopies& copy : copies) _progressService->TakeServerCopies(copy);
  bool isTold = false;
  LaterSaveStands.Emit(storyId, isTold);
  TellOfLaterSaves({storyId}, false, isTold);
  // Writes anew what is still unsent, without the story's.
  if (_isKeeping) KeepOnDevice();
}

void SaveLoadService::TellOfLaterSaves(const std::set<int>& storyIds, bool isAtStart, bool isTold) {
  for (const int storyId : storyIds) {
    engine::LogWarning(
        "[SaveLoad] The server holds a later save of story {} than the one kept on this device, and keeps it", storyId);
  }
  if (storyIds.empty() || isTold) return;
  // While the game runs, each time: the open story gives way too, and the reader must hear why.
  const UnsentProgressNotice& notice = engine::Get<UnsentProgressNotice>();
  if (!isAtStart && notice.tellOvertaken) return notice.tellOvertaken();
  // The start tells it once the home screen is up.
  if (!std::exchange(_hasToldOfOvertaken, true)) engine::Get<StartNotices>().AddInPassing("KeptProgressOvertakenText");
}

Task<> SaveLoadService::SaveAfterRunningPass() {
  while (_saving) co_await _pass;
  co_await Save();
}

Task<bool> SaveLoadService::SaveAndConfirm(int storyId, int slotId) {
  // Its caller tells a refusal in a window of its own.
  struct Waiting {
    explicit Waiting(int& count) : callers(count) { ++callers; }
    ~Waiting() { --callers; }
    Waiting(const Waiting&) = delete;
    Waiting& operator=(const Waiting&) = delete;
    int& callers;
  };
  const Waiting waiting(_confirming);
  co_await SaveAfterRunningPass();
  // Someone else who waited for that pass may have started the next, and taken this slot out of its queue.
  while (_saving) co_await _pass;
  co_return !IsWaiting(storyId, slotId);
}

void SaveLoadService::OnSceneUnloaded(const std::string& /*scene*/) { Save(); }

void SaveLoadService::OnApplicationPause() {
  KeepIfUnsent();
  Save();
}

void SaveLoadService::OnApplicationQuitHandler() {
  if (std::exchange(_quitting, true)) return;
  // The last pass may not end in time, or may be refused.
  KeepIfUnsent();
  const bool isPhone = engine::Get<engine::AppInfo>().platform != engine::Platform::Desktop;
  const Seconds limit = isPhone ? kQuitLimitOnPhones : kQuitLimitElsewhere;
  engine::World::Current().DelayQuit(SaveOnQuit(limit), limit + kQuitGrace);
}

Task<> SaveLoadService::SaveOnQuit(Seconds limit) {
  try {
    co_await engine::WithTimeout(SaveAfterRunningPass(), limit);
  } catch (const engine::TimedOut&) {
    engine::LogWarning("[SaveLoad] Save on quit timed out.");
  } catch (const std::exception& failure) {
    engine::LogWarning("[SaveLoad] Save on quit failed: {}", failure.what());
  }
}

KeptProgress SaveLoadService::Unsent() const {
  using enum KeptProgress::Queue;
  KeptProgress kept{.playerId = PlayerId()};
  const auto add = [&](KeptProgress::Queue kind, const Queue& queue) {
    OrderedSet<Mark> marks = queue.failed;
    if (_inFlight && _inFlightQueue == &queue) marks.insert(*_inFlight);
    for (const Mark& mark : queue.waiting) marks.insert(mark);
    for (const Mark& mark : marks) kept.marks.push_back(KeptMark(kind, mark));
  };
  add(Slots, _slotsQueue);
  add(Stories, _storiesQueue);
  add(Pairs, _storyProgressesQueue);
  return kept;
}

// Read without the getters, which would announce and queue what they make.
KeptProgress::Mark SaveLoadService::KeptMark(KeptProgress::Queue queue, const Mark& mark) const {
  const ProgressService& progress = *_progressService;
  KeptProgress::Mark kept{.queue = queue, .storyId = mark.storyId, .slotId = mark.slotId};
  if (queue != KeptProgress::Queue::Slots) {
    const StoryDataInfo* story = progress.Stories.Find(mark.storyId);
    kept.story = story ? *story : StoryDataInfo(mark.storyId, 0);
    kept.storyBase = progress.ServerVersion(mark.storyId);
  }
  if (mark.slotId) {
    const auto held = std::ranges::find_if(
        progress.Slots, [&](const Slot& slot) { return slot.StoryId == mark.storyId && slot.SlotId == *mark.slotId; });
    kept.slot = held != progress.Slots.end() ? *held : Slot(mark.storyId, *mark.slotId);
    kept.slotBase = progress.ServerVersion(mark.storyId, *mark.slotId);
    kept.slotBaseReading = progress.ServerReading(mark.storyId, *mark.slotId);
  }
  return kept;
}

bool SaveLoadService::KeepOnDevice() {
  // Until then the device may keep what memory lacks.
  if (!_hasTakenBack) return false;
  try {
    const KeptProgress kept = Unsent();
    WriteKeptProgress(kept);
    _isKeeping = !kept.marks.empty();
    if (std::exchange(_keepingFails, false)) engine::LogInfo("[SaveLoad] Unsent progress can be kept again");
    return true;
  } catch (const std::exception& failure) {
    if (!std::exchange(_keepingFails, true)) {
      engine::LogError("[SaveLoad] The progress that the server has not taken cannot be kept on this device: {}",
                       failure.what());
    }
    // The device may still hold an older file, which must not outlast what it says: write it anew at every chance.
    _isKeeping = true;
    return false;
  }
}

void SaveLoadService::KeepBecauseRefused(ServerTrouble refusal) {
  const UnsentProgressNotice& notice = engine::Get<UnsentProgressNotice>();
  if (KeepOnDevice()) {
    // A caller that waits for the upload tells the refusal itself: a second message beside its window would differ.
    if (_confirming > 0 || !notice.tell) return;
    // Waiting does not make room, so a full room is told apart from a passing refusal.
    bool& told = refusal == ServerTrouble::kRoomFull ? _hasToldOfFullRoom : _hasToldOfKeeping;
    if (!std::exchange(told, true)) notice.tell(refusal);
  } else if (_keepingFails) {
    // Memory still holds it, and sends it when the server takes it: the player can make room before leaving.
    if (!std::exchange(_hasToldOfUnkept, true) && notice.tellUnkept) notice.tellUnkept();
  }
}

void SaveLoadService::KeepUnanswered() { KeepBecauseRefused(ServerTrouble::kNoAnswer); }

void SaveLoadService::KeepIfUnsent() {
  const auto holds = [](const Queue& queue) { return !queue.waiting.empty() || !queue.failed.empty(); };
  if (_isKeeping || _inFlight || holds(_slotsQueue) || holds(_storiesQueue) || holds(_storyProgressesQueue)) {
    KeepOnDevice();
  }
}

void SaveLoadService::TakeBackKept() {
  std::optional<KeptProgress> kept;
  try {
    kept = ReadKeptProgress();
  } catch (const std::exception& failure) {
    engine::LogError("[SaveLoad] The progress kept on this device cannot be read: {}", failure.what());
  }
  _hasTakenBack = true;
  // Another player's progress is left for that player, until this one has some of its own to keep.
  _isKeeping = kept && kept->playerId == PlayerId();
  if (!_isKeeping) return;

  // What the device kept of one story is one save: once the server has stored another save of any of its records,
  // the server's save of the story stands whole, and none of the kept records goes out, so they never arrive split.
  const ProgressService& progress = *_progressService;
  std::set<int> overtaken;
  for (const KeptProgress::Mark& mark : kept->marks) {
    if (Judged(mark, progress).IsOvertaken()) overtaken.insert(mark.storyId);
  }
  for (const KeptProgress::Mark& mark : kept->marks) {
    if (!overtaken.contains(mark.storyId)) TakeBack(mark);
  }
  TellOfLaterSaves(overtaken, true);
  // Writes anew what is still unsent, and leaves out what the server has taken or overtaken.
  KeepOnDevice();
}

void SaveLoadService::TakeBack(const KeptProgress::Mark& kept) {
  ProgressService& progress = *_progressService;
  const KeptStandings judged = Judged(kept, progress);
  if (judged.slot == KeptStanding::Newer) {
    Slot record = *kept.slot;
    record.StoryId = kept.storyId;
    record.SlotId = *kept.slotId;
    progress.ReplaceSlot(kept.storyId, *kept.slotId, std::move(record));
  }
  if (judged.story == KeptStanding::Newer) {
    StoryDataInfo& record = progress.Stories[kept.storyId];
    record = *kept.story;
    record.StoryId = kept.storyId;
  }

  // A pair goes out as one request, as it was marked.
  const bool isPair = kept.queue == KeptProgress::Queue::Pairs && kept.slot && kept.slotId && kept.story;
  if (isPair && (judged.slot == KeptStanding::Newer || judged.story == KeptStanding::Newer)) {
    MarkStoryProgressDirty(kept.storyId, *kept.slotId);
  } else if (judged.slot == KeptStanding::Newer) {
    MarkSlotDirty(kept.storyId, *kept.slotId);
  } else if (judged.story == KeptStanding::Newer) {
    MarkStoryDirty(kept.storyId);
  }
}

}  // namespace game
