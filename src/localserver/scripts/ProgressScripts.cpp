#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <charconv>
#include <functional>
#include <iterator>
#include <utility>

#include "localserver/ReplyText.h"
#include "localserver/scripts/Players.h"
#include "localserver/scripts/ProgressStore.h"

namespace localserver {

using Json = nlohmann::ordered_json;

namespace {

/// A record's members but its long text, which comes last.
Json StoryHead(const StoryRecord& story) { return {{"StoryId", story.storyId}, {"ActiveSlot", story.activeSlot}}; }

Json SlotHead(const SlotRecord& slot) {
  return {{"SlotId", slot.slotId}, {"Name", slot.name.value_or("")}, {"StoryId", slot.storyId},
          {"Book", slot.book},     {"Chapter", slot.chapter},        {"StoryStatus", slot.status}};
}

}  // namespace

// The JSON library finds these four by their names.

void to_json(Json& json, const StoryRecord& story) {
  json = StoryHead(story);
  json["DataJson"] = story.data;
}

void from_json(const Json& json, StoryRecord& story) {
  story = {json.at("StoryId"), json.at("ActiveSlot"), json.at("DataJson")};
}

void to_json(Json& json, const SlotRecord& slot) {
  json = SlotHead(slot);
  json["ProgressJson"] = slot.progress;
}

void from_json(const Json& json, SlotRecord& slot) {
  slot = {json.at("StoryId"), json.at("SlotId"),      std::nullopt,           json.at("Book"),
          json.at("Chapter"), json.at("StoryStatus"), json.at("ProgressJson")};
  if (json.contains("Name")) slot.name = json.at("Name").get<std::string>();
}

namespace {

constexpr int kCompletedStatus = 2;
/// Far more than a player of every story in every slot has: an old save holds one record a story and slot.
constexpr std::size_t kMostMigratedRecords = 2'000;
/// An old save is a list of records of a few plain members.
constexpr int kDeepestMigration = 16;
constexpr int kOutOfRoom = 413;

/// A request of the family, once its device has been checked.
struct ProgressCall : Call {
  int playerId;
  ProgressStore store;

  /// A story of the catalogue, or one that the player has progress in already, as a migrated old save may give.
  bool MayStore(int storyId) const {
    return db.QueryOne(R"(SELECT EXISTS (SELECT 1 FROM catalogue WHERE story_id = ?1)
                         OR EXISTS (SELECT 1 FROM stories WHERE player_id = ?2 AND story_id = ?1)
                         OR EXISTS (SELECT 1 FROM slots WHERE player_id = ?2 AND story_id = ?1) AS known)",
                       {storyId, playerId})
               ->Int("known") != 0;
  }
  bool HasSlot(int slotId) const { return slotId < IntSetting("max_slots"); }

  /// The story that the field names, which the player's progress may hold.
  int OfferedStory(const std::string& field = "storyId") const {
    const int storyId = Int(field, 0);
    if (!MayStore(storyId)) throw ScriptError(ErrorCode::kNotFound, "no such story");
    return storyId;
  }
  /// The slot that the field names, which every story has.
  int KnownSlot(const std::string& field = "slotId") const {
    const int slotId = Int(field, 0);
    if (!HasSlot(slotId)) throw ScriptError(ErrorCode::kNotFound, "no such slot");
    return slotId;
  }

  SlotRecord StoredSlot() const { return store.Slot(Int("storyId", 0), Int("slotId", 0)); }
  /// The slot to be written, which must be one of an offered story.
  SlotRecord SlotToWrite() const { return store.Slot(OfferedStory(), KnownSlot()); }
  std::optional<Row> OldSave() const { return db.QueryOne("SELECT * FROM old_saves WHERE player_id = ?", {playerId}); }
};

Json Failure() { return {{"Status", 0}}; }

Json Success(const Json& members = Json::object()) {
  Json reply = {{"Status", 1}};
  reply.update(members);
  return reply;
}

// The reads write their replies a record at a time, in the very form in which `dump` would write them whole.

/// A record as `dump` writes it, without a copy of its long text.
void WriteRecord(ReplyText& out, const Json& head, std::string_view longMember, std::string_view text) {
  std::string members = head.dump();
  members.pop_back();
  out.Append(members);
  out.Append(fmt::format(R"(,"{}":)", longMember));
  out.AppendJsonString(text);
  out.Append("}");
}

void Write(ReplyText& out, const StoryRecord& story) { WriteRecord(out, StoryHead(story), "DataJson", story.data); }

void Write(ReplyText& out, const SlotRecord& slot) { WriteRecord(out, SlotHead(slot), "ProgressJson", slot.progress); }

/// The records that a walk of the store hands over one at a time, as a JSON list.
template <typename Record, typename Walk>
void WriteList(ReplyText& out, const Walk& walk) {
  out.Append("[");
  bool isFirst = true;
  walk([&](const Record& record) {
    if (!std::exchange(isFirst, false)) out.Append(",");
    Write(out, record);
  });
  out.Append("]");
}

void WriteStories(ReplyText& out, const ProgressStore& store) {
  WriteList<StoryRecord>(out, [&](const auto& use) { store.EachStory(use); });
}

void WriteSlots(ReplyText& out, const ProgressStore& store) {
  WriteList<SlotRecord>(out, [&](const auto& use) { store.EachSlot(use); });
}

std::string_view JsonBool(bool value) { return value ? "true" : "false"; }

void LoadProgress(const ProgressCall& call, ReplyText& out) {
  const std::optional<Row> oldSave = call.OldSave();
  const bool shouldMigrate = oldSave && oldSave->Int("migrated") == 0;
  const bool shouldRepair = oldSave && oldSave->Int("needs_repair") != 0;
  out.Append(fmt::format(R"({{"AvailableSlotCount":{},"MaxSlotCount":{},"StoryInfos":)",
                         call.IntSetting("available_slots"), call.IntSetting("max_slots")));
  WriteStories(out, call.store);
  out.Append(R"(,"Slots":)");
  WriteSlots(out, call.store);
  out.Append(fmt::format(R"(,"ShouldMigrate":{},"OldProgress":)", JsonBool(shouldMigrate)));
  out.AppendJsonString(shouldMigrate || shouldRepair ? oldSave->Text("document") : "");
  out.Append(fmt::format(R"(,"ShouldCheckMigrationFix":{}}})", JsonBool(shouldRepair)));
}

void LoadSlots(const ProgressCall& call, ReplyText& out) {
  out.Append(R"({"Slots":)");
  WriteSlots(out, call.store);
  out.Append("}");
}

void GetSlot(const ProgressCall& call, ReplyText& out) {
  out.Append(R"({"Status":1,"Slot":)");
  Write(out, call.StoredSlot());
  out.Append("}");
}

void LoadStoryProgress(const ProgressCall& call, ReplyText& out) {
  out.Append(R"({"Status":1,"Slot":)");
  Write(out, call.StoredSlot());
  out.Append(R"(,"StoryData":)");
  Write(out, call.store.Story(call.Int("storyId")));
  out.Append("}");
}

/// The slot and story as a write leaves them, as `loadStoryProgress` gives them.
Json StoredSlotAndStory(const ProgressCall& call) {
  return Success({{"Slot", call.StoredSlot()}, {"StoryData", call.store.Story(call.Int("storyId"))}});
}

Json UpdateSlot(const ProgressCall& call) {
  const int status = call.Int("storyStatus", 0);
  if (status > kCompletedStatus) FailMalformed("storyStatus");
  call.store.Store(SlotRecord{call.OfferedStory(), call.KnownSlot(), call.OptionalText("name"), call.Int("bookId", 0),
                              call.Int("chapterId", 0), status, ""},
                   call.Text("progress"));
  return Success();
}

Json UpdateStory(const ProgressCall& call) {
  call.store.Store(StoryRecord{call.OfferedStory(), call.KnownSlot("activeSlot"), ""}, call.Text("dataJson"));
  return Success();
}

Json UpdateStoryProgress(const ProgressCall& call) {
  UpdateStory(call);
  UpdateSlot(call);
  return StoredSlotAndStory(call);
}

Json ChangeSlotName(const ProgressCall& call) {
  SlotRecord slot = call.SlotToWrite();
  slot.name = call.Text("name");
  call.store.Store(slot, kSlotName);
  return Success();
}

Json ChangeActiveSlot(const ProgressCall& call) {
  StoryRecord story = call.store.Story(call.OfferedStory());
  story.activeSlot = call.Int("newActiveSlot", 0);
  if (story.activeSlot >= call.IntSetting("available_slots")) return Failure();
  call.store.Store(story, kActiveSlot);
  const int activeSlot = call.store.Story(story.storyId).activeSlot;
  return Success({{"ActiveSlot", activeSlot}, {"Slot", call.store.Slot(story.storyId, activeSlot)}});
}

Json ResetSlot(const ProgressCall& call) {
  const SlotRecord played = call.SlotToWrite();
  const SlotRecord fresh{played.storyId, played.slotId, played.name};
  call.store.Store(fresh, kSlotStatus | kSlotPlace);
  call.store.DropCheckpoints(fresh);
  return Success({{"Slot", call.store.Slot(fresh.storyId, fresh.slotId)}});
}

template <Checkpoint Kind>
Json SaveCheckpoint(const ProgressCall& call) {
  SlotRecord slot = call.SlotToWrite();
  slot.book = call.Int("bookId", 0);
  if (Kind == Checkpoint::kChapterStart) slot.chapter = call.Int("chapterId", 1);
  slot.progress = call.Text("progress");
  call.store.StoreCheckpoint(Kind, slot);
  return Success();
}

template <Checkpoint Kind>
Json Replay(const ProgressCall& call) {
  SlotRecord slot = call.SlotToWrite();
  slot.book = call.Int("bookId", 0);
  slot.chapter = call.Int("chapterId", 1);
  const std::optional<std::string> progress = call.store.FindCheckpoint(Kind, slot);
  if (!progress) return Failure();
  slot.progress = *progress;
  call.store.Store(slot, kSlotPlace);
  return Success({{"Slot", call.store.Slot(slot.storyId, slot.slotId)}});
}

/// Whether the JSON text nests no deeper than `depth`, found without the parser's cost in memory.
bool NestsAtMost(std::string_view text, int depth) {
  int level = 0;
  bool isInString = false;
  bool isEscaped = false;
  for (const char next : text) {
    if (isEscaped) {
      isEscaped = false;
    } else if (isInString) {
      isEscaped = next == '\\';
      isInString = next != '"';
    } else if (next == '"') {
      isInString = true;
    } else if ((next == '[' || next == '{') && ++level > depth) {
      return false;
    } else if (next == ']' || next == '}') {
      --level;
    }
  }
  return true;
}

/// Where a record's long text lies in the migration, between the quotes of its JSON string.
struct TextPiece {
  std::size_t offset = 0;
  std::size_t size = 0;
  /// Whether the JSON string holds escapes, and so is not the text as it stands.
  bool isEscaped = false;
};

/// A record of a migration, and where its long text is: a story's data, a slot's progress.
template <typename Record>
struct MigratedRecord {
  Record record;
  TextPiece text;
};

/// All the records that the field "migration" holds, read before the database is locked. Their long texts stay in the
/// field, which the request keeps, until each record is stored, so that a migration is not held twice over.
struct Migration {
  std::string_view text;
  std::vector<MigratedRecord<StoryRecord>> stories;
  std::vector<MigratedRecord<SlotRecord>> slots;
  std::vector<MigratedRecord<SlotRecord>> bookStarts;
  std::vector<MigratedRecord<SlotRecord>> chapterStarts;
};

/// Adds the character of a JSON escape `\uXXXX` to the text, with the escape of its second half where it has two, and
/// drops them from `escapes`.
void AppendEscapedCharacter(std::string& text, std::string_view& escapes) {
  const auto unit = [&](std::size_t at) {
    unsigned value = 0;
    std::from_chars(escapes.data() + at, escapes.data() + at + 4, value, 16);
    return value;
  };
  std::uint32_t character = unit(0);
  escapes.remove_prefix(4);
  if (character >= 0xD800 && character <= 0xDBFF) {
    character = 0x10000 + ((character - 0xD800) << 10) + (unit(2) - 0xDC00);
    escapes.remove_prefix(6);
  }
  if (character < 0x80) {
    text += static_cast<char>(character);
  } else if (character < 0x800) {
    text += static_cast<char>(0xC0 | (character >> 6));
    text += static_cast<char>(0x80 | (character & 0x3F));
  } else if (character < 0x10000) {
    text += static_cast<char>(0xE0 | (character >> 12));
    text += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (character & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (character >> 18));
    text += static_cast<char>(0x80 | ((character >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (character & 0x3F));
  }
}

/// The text that a JSON string stands for, from what lies between its quotes once the parser has found it sound.
std::string Unescaped(std::string_view json) {
  std::string text;
  text.reserve(json.size());
  while (true) {
    const std::size_t escape = json.find('\\');
    text.append(json.substr(0, escape));
    if (escape == std::string_view::npos) return text;
    const char kind = json[escape + 1];
    json.remove_prefix(escape + 2);
    switch (kind) {
      case 'b':
        text += '\b';
        break;
      case 'f':
        text += '\f';
        break;
      case 'n':
        text += '\n';
        break;
      case 'r':
        text += '\r';
        break;
      case 't':
        text += '\t';
        break;
      case 'u':
        AppendEscapedCharacter(text, json);
        break;
      default:
        // A quote, a backslash or a slash.
        text += kind;
    }
  }
}

std::string TextOf(const Migration& migration, const TextPiece& piece) {
  const std::string_view json = migration.text.substr(piece.offset, piece.size);
  return piece.isEscaped ? Unescaped(json) : std::string(json);
}

/// The record with its long text, which it is given only while it is stored.
template <typename Record>
Record Whole(const Migration& migration, const MigratedRecord<Record>& migrated, std::string Record::* text) {
  Record record = migrated.record;
  record.*text = TextOf(migration, migrated.text);
  return record;
}

/// Walks the text for the parser, and tells how far it has read, so that the place of a string in the text is known.
class ReadingPlace {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = char;

  ReadingPlace(const char* at, const char** reached) : _at(at), _reached(reached) {}
  char operator*() const { return *_at; }
  ReadingPlace& operator++() {
    *_reached = ++_at;
    return *this;
  }
  bool operator==(const ReadingPlace& other) const { return _at == other._at; }

 private:
  const char* _at;
  const char** _reached;
};

/// Reads a migration's records as the parser meets them, so that beside the field it holds the records, without their
/// long texts, and one record's members, never the whole document as a tree. What the records take is held through
/// `Request::holdMore`.
class MigrationReader {
 public:
  explicit MigrationReader(const Request& request) : _holdMore(request.holdMore) {}

  /// Empty when the text is not a migration; throws when the server has no room for its records.
  std::shared_ptr<const Migration> Read(std::string_view text) {
    _migration->text = text;
    _reached = text.data();
    const bool isRead = Json::sax_parse(ReadingPlace(text.data(), &_reached),
                                        ReadingPlace(text.data() + text.size(), &_reached), this) &&
                        Hold();
    if (_isBusy) throw ScriptError(ErrorCode::kInternal, "the server is busy", kBusy);
    if (!isRead || _listsMet != kAllLists) return nullptr;
    return std::move(_migration);
  }

  // What the parser calls.
  bool null() { return Value(nullptr); }
  bool boolean(bool value) { return Value(value); }
  bool number_integer(Json::number_integer_t value) { return Value(value); }
  bool number_unsigned(Json::number_unsigned_t value) { return Value(value); }
  bool number_float(Json::number_float_t value, const std::string&) { return Value(value); }
  bool string(std::string& value) {
    if (_depth != 3 || _list == kOther || _key != LongMember()) return Value(std::move(value));
    // The parser has just read the closing quote; the opening one is the first after the member's name.
    const std::size_t end = Reached() - 1;
    const std::size_t start = _migration->text.find('"', _keyEnd) + 1;
    _text = {start, end - start, value.size() != end - start};
    return Value("");
  }
  bool binary(Json::binary_t&) { return false; }
  bool start_object(std::size_t) { return Open(Json::object()); }
  bool start_array(std::size_t) { return Open(Json::array()); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool key(std::string& name) {
    if (_depth == 1) _list = ListNamed(name);
    _key = std::move(name);
    _keyEnd = Reached();
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

 private:
  /// The document's members that hold records, and the bit of each in `_listsMet`.
  enum List { kStories = 1, kSlots = 2, kBookStarts = 4, kChapterStarts = 8, kOther = 0 };
  static constexpr int kAllLists = kStories | kSlots | kBookStarts | kChapterStarts;
  /// Counted a little at a time, not record by record.
  static constexpr std::size_t kHeldAtOnce = 1 << 20;
  static constexpr int kBusy = 503;

  std::size_t Reached() const { return static_cast<std::size_t>(_reached - _migration->text.data()); }

  /// The member of the list's records that holds their long text.
  std::string_view LongMember() const { return _list == kStories ? "DataJson" : "ProgressJson"; }

  static List ListNamed(std::string_view name) {
    if (name == "Stories") return kStories;
    if (name == "Slots") return kSlots;
    if (name == "SlotsOnStartBook") return kBookStarts;
    if (name == "SlotsOnStartChapter") return kChapterStarts;
    return kOther;
  }

  /// The document is an object, whose lists hold records, as an array or as the members of an object; its other
  /// members are skipped.
  bool Open(Json container) {
    const bool isObject = container.is_object();
    switch (++_depth) {
      case 1:
        return isObject;
      case 2:
        _listsMet |= _list;
        return true;
      case 3:
        if (_list == kOther) return true;
        if (!isObject) return false;
        _record = std::move(container);
        _text = {};
        _open = {&_record};
        return true;
      default:
        if (_list == kOther) return true;
        _open.push_back(&Add(std::move(container)));
        return true;
    }
  }

  bool Close() {
    const int depth = _depth--;
    if (depth < 3 || _list == kOther) return true;
    _open.pop_back();
    return depth > 3 || Keep();
  }

  bool Value(Json value) {
    // A member of the document, or an item of a list, must be a list or a record.
    if (_depth <= 2) return _list == kOther;
    if (_list != kOther) Add(std::move(value));
    return true;
  }

  /// Nothing of an open container is moved while one of its members is open, so the pointers hold.
  Json& Add(Json value) {
    Json& container = *_open.back();
    if (container.is_object()) return container[_key] = std::move(value);
    container.push_back(std::move(value));
    return container.back();
  }

  /// Takes the record that has just closed.
  bool Keep() {
    if (++_records > kMostMigratedRecords) return false;
    try {
      if (_list == kStories) {
        _migration->stories.push_back({_record.get<StoryRecord>(), _text});
        _unheld += sizeof(MigratedRecord<StoryRecord>);
      } else {
        std::vector<MigratedRecord<SlotRecord>>& slots = _list == kSlots        ? _migration->slots
                                                         : _list == kBookStarts ? _migration->bookStarts
                                                                                : _migration->chapterStarts;
        const SlotRecord& slot = slots.emplace_back(_record.get<SlotRecord>(), _text).record;
        _unheld += sizeof(MigratedRecord<SlotRecord>) + (slot.name ? slot.name->capacity() : 0);
      }
    } catch (const Json::exception&) {
      return false;
    }
    _record = nullptr;
    return _unheld < kHeldAtOnce || Hold();
  }

  bool Hold() {
    _isBusy = _holdMore && _unheld > 0 && !_holdMore(_unheld);
    _unheld = 0;
    return !_isBusy;
  }

  const std::function<bool(std::size_t)>& _holdMore;
  std::shared_ptr<Migration> _migration = std::make_shared<Migration>();
  int _depth = 0;
  List _list = kOther;
  int _listsMet = 0;
  const char* _reached = nullptr;
  std::string _key;
  /// Where the name of the last member ended.
  std::size_t _keyEnd = 0;
  Json _record;
  TextPiece _text;
  std::vector<Json*> _open;
  std::size_t _records = 0;
  std::size_t _unheld = 0;
  bool _isBusy = false;
};

std::any ReadMigration(const Request& request) {
  const auto field = request.fields.find("migration");
  if (field == request.fields.end()) return {};
  if (!NestsAtMost(field->second, kDeepestMigration)) FailMalformed("migration");
  std::shared_ptr<const Migration> migration = MigrationReader(request).Read(field->second);
  if (!migration) FailMalformed("migration");
  return migration;
}

/// Stores all that the field "migration" holds. An old save may hold stories that this server does not offer yet, so
/// its records are kept whatever their story, within the player's room.
void StoreMigration(const ProgressCall& call) {
  call.Text("migration");
  const auto& migration = *std::any_cast<const std::shared_ptr<const Migration>&>(call.prepared);
  for (const auto& story : migration.stories) call.store.Store(Whole(migration, story, &StoryRecord::data));
  for (const auto& slot : migration.slots) call.store.Store(Whole(migration, slot, &SlotRecord::progress));
  for (const auto& slot : migration.bookStarts) {
    call.store.StoreCheckpoint(Checkpoint::kBookStart, Whole(migration, slot, &SlotRecord::progress));
  }
  for (const auto& slot : migration.chapterStarts) {
    if (slot.record.chapter > 0) {
      call.store.StoreCheckpoint(Checkpoint::kChapterStart, Whole(migration, slot, &SlotRecord::progress));
    }
  }
}

/// Only the first upload counts: a late repeat must not put the old save over newer play.
Json Migrate(const ProgressCall& call) {
  if (call.db.Execute("UPDATE old_saves SET migrated = 1 WHERE player_id = ? AND migrated = 0", {call.playerId}) > 0) {
    StoreMigration(call);
  }
  return Success();
}

Json MigrateCheckpoints(const ProgressCall& call) {
  StoreMigration(call);
  call.db.Execute("UPDATE old_saves SET needs_repair = 0 WHERE player_id = ?", {call.playerId});
  return Success();
}

Json ResetMigrationFlag(const ProgressCall& call) {
  call.db.Execute("UPDATE old_saves SET migrated = 0 WHERE player_id = ?", {call.playerId});
  return Success();
}

ProgressCall Checked(const Call& call, const std::string& idField) {
  const int playerId = RequirePlayer(call, idField).id;
  return {call, playerId, ProgressStore(call.db, playerId, call.stamp)};
}

Reply LoadOldSave(Call& call) {
  const std::optional<Row> oldSave = Checked(call, "id").OldSave();
  return oldSave ? oldSave->Text("document") : "null";
}

/// An Ink state of a long chapter, with room to spare.
constexpr std::size_t kProgressBody = 8 << 20;
/// A migration carries every slot and checkpoint of an old save at once.
constexpr std::size_t kMigrationBody = 32 << 20;

/// A script may not take a player's progress past the room that the server keeps for one player; one that frees room
/// always may.
void RequireRoom(const ProgressCall& call, std::int64_t storedBefore) {
  const std::int64_t stored = call.store.StoredBytes();
  const std::int64_t room = std::int64_t{call.IntSetting("player_storage_mb")} << 20;
  if (stored > storedBefore && stored > room) {
    throw ScriptError(ErrorCode::kInvalidParameters, "the server keeps no more progress for this player", kOutOfRoom);
  }
}

ScriptFamily::Entry Progress(const std::string& name, Json (*script)(const ProgressCall&),
                             std::size_t maxBodyBytes = ScriptFamily::kSmallBody,
                             ScriptFamily::Prepare prepare = nullptr) {
  return {"0211Php/progress/" + name + ".php",
          [script](Call& call) {
            const ProgressCall checked = Checked(call, "playerId");
            const std::int64_t storedBefore = checked.store.StoredBytes();
            Json reply = script(checked);
            RequireRoom(checked, storedBefore);
            return Reply::Json(reply.dump());
          },
          maxBodyBytes, std::move(prepare), [](const Call& call) { RequirePlayer(call, "playerId"); }};
}

/// A read of a player whose progress is long takes its address's turn at long replies before it reads any of it.
ScriptFamily::Entry ProgressReading(const std::string& name, void (*script)(const ProgressCall&, ReplyText&)) {
  return ScriptFamily::Reading("0211Php/progress/" + name + ".php", [script](Call& call) {
    const ProgressCall checked = Checked(call, "playerId");
    const std::optional<Row> oldSave = checked.db.QueryOne(
        "SELECT length(CAST(document AS BLOB)) AS bytes FROM old_saves WHERE player_id = ?", {checked.playerId});
    const auto expected =
        static_cast<std::size_t>(checked.store.StoredBytes() + (oldSave ? oldSave->Int64("bytes") : 0));
    ReplyText out(call.request, expected > ReplyText::kKeptInMemory || oldSave ? expected + 1 : 0);
    script(checked, out);
    return out.Finish("application/json");
  });
}

constexpr auto kSchema = R"(
  CREATE TABLE IF NOT EXISTS catalogue (story_id INTEGER PRIMARY KEY);
  CREATE TABLE IF NOT EXISTS old_saves (
    player_id INTEGER PRIMARY KEY REFERENCES players ON DELETE CASCADE,
    document TEXT NOT NULL,
    migrated INTEGER NOT NULL DEFAULT 0,
    needs_repair INTEGER NOT NULL DEFAULT 0))";

const ScriptFamily kFamily(kSchema,
                           {
                               ProgressReading("loadProgress", LoadProgress),
                               ProgressReading("loadSlotProgresses", LoadSlots),
                               ProgressReading("getSlot", GetSlot),
                               ProgressReading("loadStoryProgress", LoadStoryProgress),
                               Progress("updateSlot", UpdateSlot, kProgressBody),
                               Progress("updateStory", UpdateStory, kProgressBody),
                               Progress("updateStoryProgress", UpdateStoryProgress, kProgressBody),
                               Progress("changeSlotName", ChangeSlotName),
                               Progress("changeActiveSlot", ChangeActiveSlot),
                               Progress("resetSlot", ResetSlot),
                               Progress("saveStartChapter", SaveCheckpoint<Checkpoint::kChapterStart>, kProgressBody),
                               Progress("saveStartBook", SaveCheckpoint<Checkpoint::kBookStart>, kProgressBody),
                               Progress("replayChapter", Replay<Checkpoint::kChapterStart>),
                               Progress("replayBook", Replay<Checkpoint::kBookStart>),
                               Progress("migrate", Migrate, kMigrationBody, ReadMigration),
                               Progress("migrateStartProgress", MigrateCheckpoints, kMigrationBody, ReadMigration),
                               Progress("resetMigrationFlag", ResetMigrationFlag),
                               ScriptFamily::Reading("0211Php/LoadJsonTwo.php", LoadOldSave),
                           });

}  // namespace
}  // namespace localserver
