#include "localserver/scripts/ProgressStore.h"

#include <algorithm>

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
    PRIMARY KEY (player_id, story_id, slot_id, book, chapter)))";

const ScriptFamily kTables(kSchema, {});

/// The start of a book is kept as its chapter 0.
int ChapterKey(Checkpoint kind, const SlotRecord& slot) { return kind == Checkpoint::kBookStart ? 0 : slot.chapter; }

StoryRecord ToStory(const Row& row) { return {row.Int("story_id"), row.Int("active_slot"), row.Text("data")}; }

SlotRecord ToSlot(const Row& row) {
  return {row.Int("story_id"), row.Int("slot_id"), row.Text("name"),    row.Int("book"),
          row.Int("chapter"),  row.Int("status"),  row.Text("progress")};
}

}  // namespace

std::vector<StoryRecord> ProgressStore::Stories() const {
  std::vector<StoryRecord> stories;
  std::ranges::transform(_db.Query("SELECT * FROM stories WHERE player_id = ? ORDER BY story_id", {_playerId}),
                         std::back_inserter(stories), ToStory);
  return stories;
}

std::vector<SlotRecord> ProgressStore::Slots() const {
  std::vector<SlotRecord> slots;
  std::ranges::transform(_db.Query("SELECT * FROM slots WHERE player_id = ? ORDER BY story_id, slot_id", {_playerId}),
                         std::back_inserter(slots), ToSlot);
  return slots;
}

StoryRecord ProgressStore::Story(int storyId) const {
  const auto row = _db.QueryOne("SELECT * FROM stories WHERE player_id = ? AND story_id = ?", {_playerId, storyId});
  return row ? ToStory(*row) : StoryRecord{storyId};
}

SlotRecord ProgressStore::Slot(int storyId, int slotId) const {
  const auto row = _db.QueryOne("SELECT * FROM slots WHERE player_id = ? AND story_id = ? AND slot_id = ?",
                                {_playerId, storyId, slotId});
  return row ? ToSlot(*row) : SlotRecord{storyId, slotId};
}

void ProgressStore::Store(const StoryRecord& story) const {
  _db.Execute("REPLACE INTO stories (player_id, story_id, active_slot, data) VALUES (?, ?, ?, ?)",
              {_playerId, story.storyId, story.activeSlot, story.data});
}

void ProgressStore::Store(const SlotRecord& slot) const {
  _db.Execute(R"(
    INSERT INTO slots (player_id, story_id, slot_id, name, book, chapter, status, progress)
    VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)
    ON CONFLICT DO UPDATE SET name = coalesce(?4, name), book = ?5, chapter = ?6, status = ?7, progress = ?8)",
              {_playerId, slot.storyId, slot.slotId, slot.name, slot.book, slot.chapter, slot.status, slot.progress});
}

void ProgressStore::StoreCheckpoint(Checkpoint kind, const SlotRecord& slot) const {
  _db.Execute(
      "REPLACE INTO checkpoints (player_id, story_id, slot_id, book, chapter, progress) VALUES (?, ?, ?, ?, ?, ?)",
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

void ProgressStore::DropCheckpoints(const SlotRecord& slot) const {
  _db.Execute("DELETE FROM checkpoints WHERE player_id = ? AND story_id = ? AND slot_id = ?",
              {_playerId, slot.storyId, slot.slotId});
}

}  // namespace localserver
