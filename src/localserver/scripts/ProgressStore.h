#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "localserver/Database.h"

namespace localserver {

struct StoryRecord {
  int storyId = 0;
  int activeSlot = 0;
  std::string data = "{}";
};

/// A save slot or one of its checkpoints. The defaults are a slot that was never played.
struct SlotRecord {
  int storyId = 0;
  int slotId = 0;
  /// Stored as absent, it leaves the name as it is.
  std::optional<std::string> name = "";
  int book = 1;
  int chapter = 1;
  int status = 0;
  std::string progress = "{}";
};

enum class Checkpoint { kChapterStart, kBookStart };

/// The parts of a story that writes change apart from each other.
enum StoryPart : unsigned { kActiveSlot = 1, kStoryData = 2, kWholeStory = kActiveSlot | kStoryData };

/// The parts of a slot that writes change apart from each other: a replay puts the slot back to a checkpoint of its
/// story and leaves its status as it is, a change of name leaves the rest.
enum SlotPart : unsigned {
  kSlotName = 1,
  kSlotStatus = 2,
  /// Book, chapter and playthrough, which go together.
  kSlotPlace = 4,
  kWholeSlot = kSlotName | kSlotStatus | kSlotPlace,
};

/// One player's progress. Its texts are opaque, and every write is an upsert. Each part of a record keeps the stamp of
/// the write that changed it last, and a write stamped earlier leaves that part as it is while it changes those that
/// it may: of a player's writes that overtake each other on their way to the database, each part ends as the last of
/// them to arrive left it, as though they had come one after another.
class ProgressStore {
 public:
  /// `stamp` is the writing request's, as `Call::stamp` gives it; a part stored with a later one is left as it is.
  ProgressStore(Database& database, int playerId, std::int64_t stamp)
      : _db(database), _playerId(playerId), _stamp(stamp) {}

  /// Each of the player's stories and slots in turn, in the order of their ids, so that only one record's text is
  /// held at a time.
  void EachStory(const std::function<void(const StoryRecord&)>& use) const;
  void EachSlot(const std::function<void(const SlotRecord&)>& use) const;
  /// A fresh record when none is stored.
  StoryRecord Story(int storyId) const;
  SlotRecord Slot(int storyId, int slotId) const;

  /// Changes only the parts named; a slot without a name leaves its name as it is. A record that was not stored takes
  /// the rest from the one given.
  void Store(const StoryRecord& story, unsigned parts = kWholeStory) const;
  void Store(const SlotRecord& slot, unsigned parts = kWholeSlot) const;
  /// The same, with the record's long text given apart from it, as it arrived in the request: a save's text of many
  /// KiB is then not copied in the writers' turn.
  void Store(const StoryRecord& story, std::string_view data, unsigned parts = kWholeStory) const;
  void Store(const SlotRecord& slot, std::string_view progress, unsigned parts = kWholeSlot) const;

  /// Stores nothing that arrived before the last reset of its slot.
  void StoreCheckpoint(Checkpoint kind, const SlotRecord& slot) const;
  /// The playthrough kept for the slot's book and chapter.
  std::optional<std::string> FindCheckpoint(Checkpoint kind, const SlotRecord& slot) const;
  /// Removes the slot's checkpoints, but those that writes stamped later have stored, and marks the slot as reset, so
  /// that no checkpoint that arrived before goes in after.
  void DropCheckpoints(const SlotRecord& slot) const;

  /// What the player's progress takes: its texts, and a little for each record.
  std::int64_t StoredBytes() const;

 private:
  /// Of the parts that a write names, those that no write stamped later has changed, where each part has a column in
  /// the record's row of `table`, which `key` names; keeps the write's stamp for them.
  unsigned Stamp(std::string_view table, const std::vector<std::pair<std::string_view, SqlValue>>& key,
                 const std::vector<std::pair<unsigned, std::string_view>>& stampColumns, unsigned parts) const;

  Database& _db;
  int _playerId;
  std::int64_t _stamp;
};

}  // namespace localserver
