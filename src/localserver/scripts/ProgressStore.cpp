#include "localserver/scripts/ProgressStore.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "localserver/Script.h"

namespace localserver {
namespace {

constexpr auto kSchema = R"(
  CREATE TABLE IF NOT EXISTS stories (
    player_id INTEGER REFERENCES players ON DELETE CASCADE,
    story_id INTEGER,
    active_slot INTEGER NOT NULL DEFAULT 0,
    data TEXT NOT NULL DEFAULT '{}',
    PRIMARY KEY (player_id, story_id));
  CREATE TABLE IF NOT EXISTS slots (
    player_id INTEGER REFERENCES players ON DELETE CASCADE,
    story_id INTEGER, slot_id INTEGER,
    name TEXT,
    book INTEGER NOT NULL DEFAULT 1,
    chapter INTEGER NOT NULL DEFAULT 1,
    status INTEGER NOT NULL DEFAULT 0,
    progress TEXT NOT NULL DEFAULT '{}',
    PRIMARY KEY (player_id, story_id, slot_id));
  CREATE TABLE IF NOT EXISTS checkpoints (
    player_id INTEGER REFERENCES players ON DELETE CASCADE,
    story_id INTEGER, slot_id INTEGER, book INTEGER, chapter INTEGER,
    progress TEXT NOT NULL,
    PRIMARY KEY (player_id, story_id, slot_id, book, chapter));

  -- What each player's progress takes, kept up to date by triggers so that no write has to add it all up. A row
  -- counts its texts and a little more for the rest.
  CREATE TABLE IF NOT EXISTS stored_bytes (
    player_id INTEGER PRIMARY KEY REFERENCES players ON DELETE CASCADE,
    bytes INTEGER NOT NULL);
  INSERT INTO stored_bytes (player_id, bytes)
    SELECT player_id, sum(bytes) FROM (
      SELECT player_id, 256 + length(progress) + ifnull(length(name), 0) AS bytes FROM slots
      UNION ALL SELECT player_id, 256 + length(data) FROM stories
      UNION ALL SELECT player_id, 256 + length(progress) FROM checkpoints)
    WHERE (SELECT count(*) FROM stored_bytes) = 0 GROUP BY player_id;
  CREATE TRIGGER IF NOT EXISTS slot_added AFTER INSERT ON slots BEGIN
    INSERT INTO stored_bytes VALUES (NEW.player_id, 256 + length(NEW.progress) + ifnull(length(NEW.name), 0))
    ON CONFLICT DO UPDATE SET bytes = bytes + excluded.bytes; END;
  CREATE TRIGGER IF NOT EXISTS slot_changed AFTER UPDATE ON slots BEGIN
    UPDATE stored_bytes SET bytes = bytes + length(NEW.progress) + ifnull(length(NEW.name), 0)
                                          - length(OLD.progress) - ifnull(length(OLD.name), 0)
    WHERE player_id = NEW.player_id; END;
  CREATE TRIGGER IF NOT EXISTS slot_removed AFTER DELETE ON slots BEGIN
    UPDATE stored_bytes SET bytes = bytes - 256 - length(OLD.progress) - ifnull(length(OLD.name), 0)
    WHERE player_id = OLD.player_id; END;
  CREATE TRIGGER IF NOT EXISTS story_added AFTER INSERT ON stories BEGIN
    INSERT INTO stored_bytes VALUES (NEW.player_id, 256 + length(NEW.data))
    ON CONFLICT DO UPDATE SET bytes = bytes + excluded.bytes; END;
  CREATE TRIGGER IF NOT EXISTS story_changed AFTER UPDATE ON stories BEGIN
    UPDATE stored_bytes SET bytes = bytes + length(NEW.data) - length(OLD.data) WHERE player_id = NEW.player_id; END;
  CREATE TRIGGER IF NOT EXISTS story_removed AFTER DELETE ON stories BEGIN
    UPDATE stored_bytes SET bytes = bytes - 256 - length(OLD.data) WHERE player_id = OLD.player_id; END;
  CREATE TRIGGER IF NOT EXISTS checkpoint_added AFTER INSERT ON checkpoints BEGIN
    INSERT INTO stored_bytes VALUES (NEW.player_id, 256 + length(NEW.progress))
    ON CONFLICT DO UPDATE SET bytes = bytes + excluded.bytes; END;
  CREATE TRIGGER IF NOT EXISTS checkpoint_changed AFTER UPDATE ON checkpoints BEGIN
    UPDATE stored_bytes SET bytes = bytes + length(NEW.progress) - length(OLD.progress)
    WHERE player_id = NEW.player_id; END;
  CREATE TRIGGER IF NOT EXISTS checkpoint_removed AFTER DELETE ON checkpoints BEGIN
    UPDATE stored_bytes SET bytes = bytes - 256 - length(OLD.progress) WHERE player_id = OLD.player_id; END)";

// The stamp of the write that stored each record, beside the records so that their tables stay as they were. A record
// without one was stored before writes were stamped, and counts as stamped before every write.
constexpr auto kStampSchema = R"(
  CREATE TABLE IF NOT EXISTS story_stamps (
    player_id INTEGER REFERENCES players ON DELETE CASCADE,
    story_id INTEGER,
    stamp INTEGER NOT NULL,
    PRIMARY KEY (player_id, story_id));
  CREATE TABLE IF NOT EXISTS slot_stamps (
    player_id INTEGER REFERENCES players ON DELETE CASCADE,
    story_id INTEGER, slot_id INTEGER,
    stamp INTEGER NOT NULL,
    PRIMARY KEY (player_id, story_id, slot_id));
  CREATE TABLE IF NOT EXISTS checkpoint_stamps (
    player_id INTEGER REFERENCES players ON DELETE CASCADE,
    story_id INTEGER, slot_id INTEGER, book INTEGER, chapter INTEGER,
    stamp INTEGER NOT NULL,
    PRIMARY KEY (player_id, story_id, slot_id, book, chapter)))";

const ScriptFamily kTables(kSchema, {});
const ScriptFamily kStampTables(kStampSchema, {});

/// The start of a book is kept as its chapter 0.
int ChapterKey(Checkpoint kind, const SlotRecord& slot) { return kind == Checkpoint::kBookStart ? 0 : slot.chapter; }

/// The text of a column, taken out of the row rather than copied: it may be a long playthrough.
std::string TakeText(Row& row, std::string_view column) {
  const auto cell = std::ranges::find(row.cells, column, &Row::Cell::column);
  if (cell == row.cells.end()) throw std::runtime_error(std::string("the row has no column ") + std::string(column));
  return std::move(cell->text);
}

StoryRecord ToStory(Row row) { return {row.Int("story_id"), row.Int("active_slot"), TakeText(row, "data")}; }

SlotRecord ToSlot(Row row) {
  return {row.Int("story_id"), row.Int("slot_id"), TakeText(row, "name"),    row.Int("book"),
          row.Int("chapter"),  row.Int("status"),  TakeText(row, "progress")};
}

}  // namespace

void ProgressStore::EachStory(const std::function<void(const StoryRecord&)>& use) const {
  for (const Row& key : _db.Query("SELECT story_id FROM stories WHERE player_id = ? ORDER BY story_id", {_playerId})) {
    use(Story(key.Int("story_id")));
  }
}

void ProgressStore::EachSlot(const std::function<void(const SlotRecord&)>& use) const {
  for (const Row& key :
       _db.Query("SELECT story_id, slot_id FROM slots WHERE player_id = ? ORDER BY story_id, slot_id", {_playerId})) {
    use(Slot(key.Int("story_id"), key.Int("slot_id")));
  }
}

StoryRecord ProgressStore::Story(int storyId) const {
  auto row = _db.QueryOne("SELECT * FROM stories WHERE player_id = ? AND story_id = ?", {_playerId, storyId});
  return row ? ToStory(std::move(*row)) : StoryRecord{storyId};
}

SlotRecord ProgressStore::Slot(int storyId, int slotId) const {
  auto row = _db.QueryOne("SELECT * FROM slots WHERE player_id = ? AND story_id = ? AND slot_id = ?",
                          {_playerId, storyId, slotId});
  return row ? ToSlot(std::move(*row)) : SlotRecord{storyId, slotId};
}

// Writes are upserts, never REPLACE: a replaced row would not be taken off what the player stores. A write stamped as
// late as the record's own, as the records of one migration are, replaces it.

bool ProgressStore::Stamp(std::string_view table, std::vector<SqlValue> key) const {
  std::string places = "?";
  for (std::size_t more = 0; more < key.size(); ++more) places += ", ?";
  key.emplace_back(_stamp);
  return _db.Execute(fmt::format("INSERT INTO {} VALUES ({}) ON CONFLICT DO UPDATE SET stamp = excluded.stamp "
                                 "WHERE stamp <= excluded.stamp",
                                 table, places),
                     key) > 0;
}

void ProgressStore::Store(const StoryRecord& story) const {
  if (!Stamp("story_stamps", {_playerId, story.storyId})) return;
  _db.Execute(R"(
    INSERT INTO stories (player_id, story_id, active_slot, data) VALUES (?, ?, ?, ?)
    ON CONFLICT DO UPDATE SET active_slot = excluded.active_slot, data = excluded.data)",
              {_playerId, story.storyId, story.activeSlot, story.data});
}

void ProgressStore::Store(const SlotRecord& slot) const {
  if (!Stamp("slot_stamps", {_playerId, slot.storyId, slot.slotId})) return;
  _db.Execute(R"(
    INSERT INTO slots (player_id, story_id, slot_id, name, book, chapter, status, progress)
    VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)
    ON CONFLICT DO UPDATE SET name = coalesce(?4, name), book = ?5, chapter = ?6, status = ?7, progress = ?8)",
              {_playerId, slot.storyId, slot.slotId, slot.name, slot.book, slot.chapter, slot.status, slot.progress});
}

void ProgressStore::StoreCheckpoint(Checkpoint kind, const SlotRecord& slot) const {
  if (!Stamp("checkpoint_stamps", {_playerId, slot.storyId, slot.slotId, slot.book, ChapterKey(kind, slot)})) return;
  _db.Execute(R"(
    INSERT INTO checkpoints (player_id, story_id, slot_id, book, chapter, progress) VALUES (?, ?, ?, ?, ?, ?)
    ON CONFLICT DO UPDATE SET progress = excluded.progress)",
              {_playerId, slot.storyId, slot.slotId, slot.book, ChapterKey(kind, slot), slot.progress});
}

std::optional<std::string> ProgressStore::FindCheckpoint(Checkpoint kind, const SlotRecord& slot) const {
  const auto row = _db.QueryOne(
      "SELECT progress FROM checkpoints WHERE player_id = ? AND story_id = ? AND slot_id = ? AND book = ? AND chapter "
      "= ?",
      {_playerId, slot.storyId, slot.slotId, slot.book, ChapterKey(kind, slot)});
  if (!row) return std::nullopt;
  return row->Text("progress");
}

std::int64_t ProgressStore::StoredBytes() const {
  const auto row = _db.QueryOne("SELECT bytes FROM stored_bytes WHERE player_id = ?", {_playerId});
  return row ? row->Int64("bytes") : 0;
}

void ProgressStore::DropCheckpoints(const SlotRecord& slot) const {
  // The stamps of those that go stay, as the reset's, so that a checkpoint that arrived before the reset and comes
  // after it is not stored again.
  _db.Execute(R"(
    DELETE FROM checkpoints WHERE player_id = ?1 AND story_id = ?2 AND slot_id = ?3 AND NOT EXISTS (
      SELECT 1 FROM checkpoint_stamps AS kept
      WHERE kept.player_id = ?1 AND kept.story_id = ?2 AND kept.slot_id = ?3 AND kept.book = checkpoints.book
        AND kept.chapter = checkpoints.chapter AND kept.stamp > ?4))",
              {_playerId, slot.storyId, slot.slotId, _stamp});
  _db.Execute(
      "UPDATE checkpoint_stamps SET stamp = ?4 WHERE player_id = ?1 AND story_id = ?2 AND slot_id = ?3 AND stamp < ?4",
      {_playerId, slot.storyId, slot.slotId, _stamp});
}

}  // namespace localserver
