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

// The stamps of the writes that changed each part of a record last, beside the records so that their tables stay as
// they were. A record or part without one was stored before writes were stamped so, and counts as stamped before every
// write. A slot's `stamp` is that of its book, chapter and playthrough, and `reset_stamp` that of its last reset; a
// story's `stamp` is that of its data. A row goes with its record, and the room kept for each record covers it.
constexpr auto kStampSchema = R"(
  CREATE TABLE IF NOT EXISTS story_stamps (
    player_id INTEGER REFERENCES players ON DELETE CASCADE,
    story_id INTEGER,
    stamp INTEGER NOT NULL,
    active_slot_stamp INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (player_id, story_id));
  CREATE TABLE IF NOT EXISTS slot_stamps (
    player_id INTEGER REFERENCES players ON DELETE CASCADE,
    story_id INTEGER, slot_id INTEGER,
    stamp INTEGER NOT NULL,
    name_stamp INTEGER NOT NULL DEFAULT 0,
    status_stamp INTEGER NOT NULL DEFAULT 0,
    reset_stamp INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (player_id, story_id, slot_id));
  CREATE TABLE IF NOT EXISTS checkpoint_stamps (
    player_id INTEGER REFERENCES players ON DELETE CASCADE,
    story_id INTEGER, slot_id INTEGER, book INTEGER, chapter INTEGER,
    stamp INTEGER NOT NULL,
    PRIMARY KEY (player_id, story_id, slot_id, book, chapter)))";

bool HasColumn(Database& database, const char* table, const char* column) {
  return database.QueryOne("SELECT count(*) AS found FROM pragma_table_info(?) WHERE name = ?", {table, column})
             ->Int("found") > 0;
}

/// Stamp tables of a server that stamped each record as a whole get a stamp for each part, as the record's own. Their
/// resets kept the stamps of the checkpoints that they removed, which go now.
void StampPartsApart(Database& database) {
  if (!HasColumn(database, "story_stamps", "active_slot_stamp")) {
    database.ExecuteAll(R"(
      ALTER TABLE story_stamps ADD COLUMN active_slot_stamp INTEGER NOT NULL DEFAULT 0;
      UPDATE story_stamps SET active_slot_stamp = stamp)");
  }
  if (HasColumn(database, "slot_stamps", "reset_stamp")) return;
  database.ExecuteAll(R"(
    ALTER TABLE slot_stamps ADD COLUMN name_stamp INTEGER NOT NULL DEFAULT 0;
    ALTER TABLE slot_stamps ADD COLUMN status_stamp INTEGER NOT NULL DEFAULT 0;
    ALTER TABLE slot_stamps ADD COLUMN reset_stamp INTEGER NOT NULL DEFAULT 0;
    UPDATE slot_stamps SET name_stamp = stamp, status_stamp = stamp;
    DELETE FROM checkpoint_stamps WHERE NOT EXISTS (
      SELECT 1 FROM checkpoints AS kept
      WHERE kept.player_id = checkpoint_stamps.player_id AND kept.story_id = checkpoint_stamps.story_id
        AND kept.slot_id = checkpoint_stamps.slot_id AND kept.book = checkpoint_stamps.book
        AND kept.chapter = checkpoint_stamps.chapter))");
}

const ScriptFamily kTables(kSchema, {});
const ScriptFamily kStampTables(kStampSchema, {}, StampPartsApart);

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

/// What an upsert sets of the parts that a write changes, given as the assignments of each part.
std::string Assignments(unsigned changed, const std::vector<std::pair<unsigned, std::string_view>>& ofParts) {
  std::string set;
  for (const auto& [part, assignment] : ofParts) {
    if ((changed & part) == 0) continue;
    if (!set.empty()) set += ", ";
    set += assignment;
  }
  return set;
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
// late as a part's own, as the records of one migration are, replaces it.

unsigned ProgressStore::Stamp(std::string_view table, const std::vector<std::pair<std::string_view, SqlValue>>& key,
                              const std::vector<std::pair<unsigned, std::string_view>>& stampColumns,
                              unsigned parts) const {
  std::string where;
  std::string columns;
  std::vector<SqlValue> values;
  for (const auto& [column, value] : key) {
    where += fmt::format("{}{} = ?{}", where.empty() ? "" : " AND ", column, values.size() + 1);
    columns += fmt::format("{}, ", column);
    values.push_back(value);
  }
  const std::optional<Row> stored = _db.QueryOne(fmt::format("SELECT * FROM {} WHERE {}", table, where), values);

  unsigned mayChange = 0;
  std::string places;
  std::string updates;
  for (const auto& [part, column] : stampColumns) {
    const bool isChanged = (parts & part) != 0 && (!stored || stored->Int64(column) <= _stamp);
    if (isChanged) {
      mayChange |= part;
      updates += fmt::format("{}{} = excluded.{}", updates.empty() ? "" : ", ", column, column);
    }
    columns += column;
    columns += ", ";
    values.emplace_back(isChanged ? _stamp : std::int64_t{0});
    places += fmt::format("{}?{}", places.empty() ? "" : ", ", values.size());
  }
  if (mayChange == 0) return 0;
  columns.resize(columns.size() - 2);
  std::string keyPlaces;
  for (std::size_t place = 1; place <= key.size(); ++place) keyPlaces += fmt::format("?{}, ", place);
  _db.Execute(fmt::format("INSERT INTO {} ({}) VALUES ({}{}) ON CONFLICT DO UPDATE SET {}", table, columns, keyPlaces,
                          places, updates),
              values);
  return mayChange;
}

void ProgressStore::Store(const StoryRecord& story, unsigned parts) const { Store(story, story.data, parts); }

void ProgressStore::Store(const SlotRecord& slot, unsigned parts) const { Store(slot, slot.progress, parts); }

void ProgressStore::Store(const StoryRecord& story, std::string_view data, unsigned parts) const {
  const unsigned changed = Stamp("story_stamps", {{"player_id", _playerId}, {"story_id", story.storyId}},
                                 {{kActiveSlot, "active_slot_stamp"}, {kStoryData, "stamp"}}, parts);
  if (changed == 0) return;
  _db.Execute(fmt::format("INSERT INTO stories (player_id, story_id, active_slot, data) VALUES (?1, ?2, ?3, ?4) "
                          "ON CONFLICT DO UPDATE SET {}",
                          Assignments(changed, {{kActiveSlot, "active_slot = ?3"}, {kStoryData, "data = ?4"}})),
              {_playerId, story.storyId, story.activeSlot, SqlValue::Borrowed(data)});
}

void ProgressStore::Store(const SlotRecord& slot, std::string_view progress, unsigned parts) const {
  if (!slot.name) parts &= ~unsigned{kSlotName};
  const unsigned changed =
      Stamp("slot_stamps", {{"player_id", _playerId}, {"story_id", slot.storyId}, {"slot_id", slot.slotId}},
            {{kSlotName, "name_stamp"}, {kSlotStatus, "status_stamp"}, {kSlotPlace, "stamp"}}, parts);
  if (changed == 0) return;
  _db.Execute(fmt::format("INSERT INTO slots (player_id, story_id, slot_id, name, book, chapter, status, progress) "
                          "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8) ON CONFLICT DO UPDATE SET {}",
                          Assignments(changed, {{kSlotName, "name = ?4"},
                                                {kSlotStatus, "status = ?7"},
                                                {kSlotPlace, "book = ?5, chapter = ?6, progress = ?8"}})),
              {_playerId, slot.storyId, slot.slotId, slot.name, slot.book, slot.chapter, slot.status,
               SqlValue::Borrowed(progress)});
}

void ProgressStore::StoreCheckpoint(Checkpoint kind, const SlotRecord& slot) const {
  const std::optional<Row> reset =
      _db.QueryOne("SELECT reset_stamp FROM slot_stamps WHERE player_id = ? AND story_id = ? AND slot_id = ?",
                   {_playerId, slot.storyId, slot.slotId});
  if (reset && reset->Int64("reset_stamp") > _stamp) return;
  constexpr unsigned kCheckpoint = 1;
  if (Stamp("checkpoint_stamps",
            {{"player_id", _playerId},
             {"story_id", slot.storyId},
             {"slot_id", slot.slotId},
             {"book", slot.book},
             {"chapter", ChapterKey(kind, slot)}},
            {{kCheckpoint, "stamp"}}, kCheckpoint) == 0) {
    return;
  }
  const SqlValue progress = SqlValue::Borrowed(slot.progress);
  _db.Execute(R"(
    INSERT INTO checkpoints (player_id, story_id, slot_id, book, chapter, progress) VALUES (?, ?, ?, ?, ?, ?)
    ON CONFLICT DO UPDATE SET progress = excluded.progress)",
              {_playerId, slot.storyId, slot.slotId, slot.book, ChapterKey(kind, slot), progress});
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
  const std::vector<SqlValue> slotKey = {_playerId, slot.storyId, slot.slotId, _stamp};
  _db.Execute(R"(
    INSERT INTO slot_stamps (player_id, story_id, slot_id, stamp, reset_stamp) VALUES (?1, ?2, ?3, 0, ?4)
    ON CONFLICT DO UPDATE SET reset_stamp = max(reset_stamp, excluded.reset_stamp))",
              slotKey);
  _db.Execute(R"(
    DELETE FROM checkpoints WHERE player_id = ?1 AND story_id = ?2 AND slot_id = ?3 AND NOT EXISTS (
      SELECT 1 FROM checkpoint_stamps AS kept
      WHERE kept.player_id = ?1 AND kept.story_id = ?2 AND kept.slot_id = ?3 AND kept.book = checkpoints.book
        AND kept.chapter = checkpoints.chapter AND kept.stamp >= ?4))",
              slotKey);
  _db.Execute("DELETE FROM checkpoint_stamps WHERE player_id = ?1 AND story_id = ?2 AND slot_id = ?3 AND stamp < ?4",
              slotKey);
}

}  // namespace localserver
