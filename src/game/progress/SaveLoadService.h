#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/base/Signal.h"
#include "engine/di/Container.h"
#include "game/core/OrderedCollections.h"

namespace game {

class ProgressService;

/// Sends changed progress back to the server: when asked, every few seconds, when a scene is unloaded, and when the
/// game is paused or quits. An upload that fails or is refused is logged and stays queued.
class SaveLoadService : public engine::IStartable, public engine::IDisposable {
 public:
  static constexpr int STATE_SAVE_INTERVAL_SEC = 5;

  void Initialize() override;
  void Dispose() override;

  void MarkSlotDirty(int storyId, int slotId);
  void MarkCurrentSlotDirty(int storyId);
  void MarkStoryDirty(int storyId);
  /// The story and the slot go in one request, so the server stores both or neither.
  void MarkStoryProgressDirty(int storyId, int slotId);
  void MarkCurrentStoryProgressDirty(int storyId);
  /// For when the progress in memory stops being the stored player's.
  void DropMarks();

  /// One pass: slots, then stories, then pairs. Never fails, and returns at once while another pass runs, saving is
  /// disabled or progress is not loaded; so its end does not mean that anything has arrived.
  engine::Task<> Save();
  /// Waits for a running pass and makes another if needed. True when the server has all that was marked of this slot
  /// and its story. Never fails.
  engine::Task<bool> SaveAndConfirm(int storyId, int slotId);

  /// Whether the server may lack a change of this slot: it is queued, on its way, or has just failed.
  bool HasUnsentChanges(int storyId, int slotId) const;

  /// Also halts a running pass after its current upload. Marks stay queued.
  void DisableSave() { _canSave = false; }
  void EnableSave() { _canSave = true; }

  /// Holds the quit back for a last pass, for a few seconds at most.
  void OnApplicationQuitHandler();
  void OnSceneUnloaded(const std::string& scene);

 private:
  struct Mark {
    int storyId = 0;
    /// Absent for a story alone.
    std::optional<int> slotId;

    bool operator==(const Mark&) const = default;
  };
  struct Queue {
    OrderedSet<Mark> waiting;
    /// Set aside by the running pass.
    OrderedSet<Mark> failed;
  };
  using Upload = std::function<engine::Task<bool>(Mark)>;

  bool MayUpload() const;
  bool IsWaiting(int storyId, int slotId) const;
  engine::Task<> Autosave();
  engine::Task<> RunPass();
  engine::Task<> Drain(Queue* queue, Upload upload);
  engine::Task<> SaveAfterRunningPass();
  engine::Task<> SaveOnQuit(engine::Seconds limit);

  engine::Inject<ProgressService> _progressService;
  engine::CancelToken _cts;
  bool _canSave = true;
  bool _saving = false;
  bool _quitting = false;
  engine::Task<> _pass;
  /// The item being uploaded; dropping the marks forgets it too.
  std::optional<Mark> _inFlight;

  Queue _slotsQueue;
  Queue _storiesQueue;
  Queue _storyProgressesQueue;

  /// Each removes one listener.
  std::vector<std::function<void()>> _unsubscribers;
};

}  // namespace game
