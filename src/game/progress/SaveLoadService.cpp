#include "game/progress/SaveLoadService.h"

#include "engine/base/Log.h"
#include "engine/platform/AppInfo.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "game/progress/ProgressService.h"

namespace game {
namespace {

using engine::Seconds;
using engine::Task;

constexpr Seconds kQuitLimitOnPhones(2);
constexpr Seconds kQuitLimitElsewhere(5);
/// Lets the last pass notice its own limit, and say so, before the game ends.
constexpr Seconds kQuitGrace(0.25);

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
  _inFlight.reset();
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
  co_await Drain(&_slotsQueue, [&](Mark mark) { return progress.UpdateSlot(mark.storyId, *mark.slotId); });
  co_await Drain(&_storiesQueue, [&](Mark mark) { return progress.UpdateStory(mark.storyId); });
  co_await Drain(&_storyProgressesQueue,
                 [&](Mark mark) { return progress.UpdateStoryProgress(mark.storyId, *mark.slotId); });
  _saving = false;
}

Task<> SaveLoadService::Drain(Queue* queue, Upload upload) {
  while (!queue->waiting.empty() && MayUpload()) {
    const Mark mark = *queue->waiting.begin();
    queue->waiting.erase(mark);
    _inFlight = mark;
    try {
      if (!co_await upload(mark)) throw std::runtime_error(fmt::format("the server refused story {}", mark.storyId));
    } catch (const std::exception& failure) {
      engine::LogError("[SaveLoad] {}", failure.what());
      if (_inFlight) queue->failed.insert(mark);
    }
    _inFlight.reset();
  }
  for (const Mark& mark : std::exchange(queue->failed, {})) queue->waiting.insert(mark);
}

Task<> SaveLoadService::SaveAfterRunningPass() {
  while (_saving) co_await _pass;
  co_await Save();
}

Task<bool> SaveLoadService::SaveAndConfirm(int storyId, int slotId) {
  co_await SaveAfterRunningPass();
  // Someone else who waited for that pass may have started the next, and taken this slot out of its queue.
  while (_saving) co_await _pass;
  co_return !IsWaiting(storyId, slotId);
}

void SaveLoadService::OnSceneUnloaded(const std::string& /*scene*/) { Save(); }

void SaveLoadService::OnApplicationQuitHandler() {
  if (std::exchange(_quitting, true)) return;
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

}  // namespace game
