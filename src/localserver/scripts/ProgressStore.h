#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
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

/// One player's progress. Its texts are opaque, and every write is an upsert. Each record keeps the stamp of the write
/// that stored it, and a write stamped earlier leaves it as it is: of a player's writes that overtake each other on
/// their way to the database, the one that arrived last stands.
class ProgressStore {
 public:
  /// `stamp` is the writing request's, as `Call::stamp` gives it; a record stored with a later one is left as it is.
  ProgressStore(Database& database, int playerId, std::int64_t stamp)
      : _db(database), _playerId(playerId), _stamp(stamp) {}

  /// Each of the player's stories and slots in turn, in the order of their ids, so that only one record's text is
  /// held at a time.
  void EachStory(const std::function<void(const StoryRecord&)>& use) const;
  void EachSlot(const std::function<void(const SlotRecord&)>& use) const;
  /// A fresh record when none is stored.
  StoryRecord Story(int storyId) const;
  SlotRecord Slot(int storyId, int slotId) const;

  void Store(const StoryRecord& story) const;
  void Store(const SlotRecord& slot) const;

  void StoreCheckpoint(Checkpoint kind, const SlotRecord& slot) const;
  /// The playthrough kept for the slot's book and chapter.
  std::optional<std::string> FindCheckpoint(Checkpoint kind, const SlotRecord& slot) const;
  /// Those that writes stamped later have stored stay.
  void DropCheckpoints(const SlotRecord& slot) const;

  /// What the player's progress takes: its texts, and a little for each record.
  std::int64_t StoredBytes() const;

 private:
  /// Keeps the write's stamp for the record that the key names in the table of stamps, unless a write stamped later
  /// has stored it; false then, and the record is to be left as it is.
  bool Stamp(std::string_view table, std::vector<SqlValue> key) const;

  Database& _db;
  int _playerId;
  std::int64_t _stamp;
};

}  // namespace localserver
