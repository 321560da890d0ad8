#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/Signal.h"
#include "engine/di/Container.h"
#include "game/core/OrderedCollections.h"
#include "game/progress/KeptProgress.h"
#include "game/progress/ProgressService.h"
#include "game/server/ServerTrouble.h"

namespace game {

/// How the game tells the player, once a run, that progress waits on the device for the server, once more when the
/// server refused it because the player's room there is full, and once, when the device cannot keep it either, that
/// it is held only while the game runs. Reach it with `engine::Get`; without its functions, nobody is told.
struct UnsentProgressNotice {
  /// With why the server did not take it.
  std::function<void(ServerTrouble)> tell;
  std::function<void()> tellUnkept;
  /// While the game runs, that progress held back was dropped for a later save on the server.
  std::function<void()> tellOvertaken;
};

/// Sends changed progress back to the server: when asked, every few seconds, when a scene is unloaded, and when the
/// game is paused or quits. An upload that fails or is refused is logged and stays queued.
///
/// What the server has not taken is also kept on the device, in the order of the queues, and goes out again once the
/// progress of the next start has loaded, unless the server has meanwhile stored another save of the same story. The
/// file says what the server lacks, and goes once the server has it all. While the game runs, what a failed upload
/// held back goes out again only after a look at the server's copy, judged as the start judges what the device kept.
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
  /// Whether the device keeps progress that the server has not taken.
  bool IsKeepingOnDevice() const { return _isKeeping; }

  /// Writes all that the server may lack to the device now, as it stands in memory. False when that cannot be
  /// written, and the failure is logged once a run; or before the kept progress has been taken back.
  bool KeepOnDevice();
  /// For a caller that stops waiting for a pass whose server does not answer: keeps what the server may lack on the
  /// device, and tells the player so, as a refusal is told.
  void KeepUnanswered();
  /// Puts back into memory and the queues what the device kept of each story where the server holds no later save of
  /// it; the player hears once, at the home screen, when some was dropped for one. Call it once the stored player's
  /// progress has loaded, and any migration of it is done.
  void TakeBackKept();

  /// Story id, and whether the player has been told: while the game runs, the progress of the story that uploads held
  /// back has given way to a later save on the server, which memory now holds. What the story's open scene holds is
  /// older, and must not be saved. A listener that tells the player itself, as a screen that will be gone by the time
  /// a banner shows, sets the flag.
  engine::Signal<int, bool&> LaterSaveStands;

  /// Also halts a running pass after its current upload. Marks stay queued.
  void DisableSave() { _canSave = false; }
  void EnableSave() { _canSave = true; }

  /// Keeps what is unsent on the device, since the game may be ended in the background, and saves.
  void OnApplicationPause();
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
  /// A story's record, or one of its slots.
  using Record = std::pair<int, std::optional<int>>;

  bool MayUpload() const;
  bool IsWaiting(int storyId, int slotId) const;
  /// In the order in which a pass would send them.
  KeptProgress Unsent() const;
  KeptProgress::Mark KeptMark(KeptProgress::Queue queue, const Mark& mark) const;
  void KeepBecauseRefused(ServerTrouble refusal);
  void KeepIfUnsent();
  void TakeBack(const KeptProgress::Mark& kept);
  engine::Task<> Autosave();
  engine::Task<> RunPass();
  engine::Task<> Drain(Queue* queue, Upload upload);
  /// True when the server has stored a later save of the story than the one that its held progress was made from,
  /// which is then dropped; none when the server's copy cannot be looked at.
  engine::Task<std::optional<bool>> IsHeldOvertaken(int storyId);
  void GiveWayToLaterSave(int storyId, const std::vector<ProgressService::ServerCopies>& copies);
  void TellOfLaterSaves(const std::set<int>& storyIds, bool isAtStart, bool isTold = false);
  /// The versions of the records that the upload of the mark sends.
  std::vector<std::pair<Record, std::string>> VersionsSent(const Queue& queue, const Mark& mark) const;
  engine::Task<> SaveAfterRunningPass();
  engine::Task<> SaveOnQuit(engine::Seconds limit);

  engine::Inject<ProgressService> _progressService;
  engine::CancelToken _cts;
  bool _canSave = true;
  bool _saving = false;
  bool _quitting = false;
  engine::Task<> _pass;
  /// The item being uploaded, and its queue; dropping the marks forgets it too.
  std::optional<Mark> _inFlight;
  const Queue* _inFlightQueue = nullptr;
  /// The device may hold kept progress, to be written anew as the server takes it.
  bool _isKeeping = false;
  /// The kept progress is in memory, so what memory holds may be written over it.
  bool _hasTakenBack = false;
  bool _hasToldOfKeeping = false;
  bool _hasToldOfUnkept = false;
  bool _hasToldOfOvertaken = false;
  bool _hasToldOfFullRoom = false;
  /// The callers of `SaveAndConfirm` that wait.
  int _confirming = 0;
  bool _keepingFails = false;

  /// Stories whose upload has failed since the server's copy of them was last looked at.
  std::set<int> _heldStories;
  /// The held stories that the running pass has looked at, and whether the server could be asked.
  std::map<int, bool> _lookedAt;
  /// The versions of records that went out and got no answer, and so may have arrived.
  std::map<Record, std::set<std::string>> _unanswered;
  /// Counts the drops of all marks, which end what was under way for the player before.
  int _drops = 0;

  Queue _slotsQueue;
  Queue _storiesQueue;
  Queue _storyProgressesQueue;

  /// Each removes one listener.
  std::vector<std::function<void()>> _unsubscribers;
};

}  // namespace game
