/*
 * Checks how a player's slots, stories and checkpoints are stored and read back, through the
 * scripts' replies and the tables beneath them. Writes carry stamps, so that one overtaken on its
 * way does not replace a later one; the bytes stored are counted against a limit; and a migration
 * is taken whole or refused. Reopen starts the server again on the same data, and some tests first
 * change the tables to look like those of an older server. The two tests at the end call a
 * migration's preparing step directly, without the server.
 */
#include <fmt/format.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <regex>
#include <thread>
#include <vector>

#include "localserver/Script.h"
#include "tests/localserver/ServerFixture.h"

namespace localserver {
namespace {

/// How far to move a stamp so that it lies after every write of a test: some eleven days.
const std::string kAhead = "1000000000000000";

// Works with one registered player, whose forms address slot 1 of story 24 unless a test changes
// them.
class ProgressScripts : public ServerFixture {
 protected:
  // Holds the fields of several scripts at once, so that one form can be sent to any of them. Book
  // and chapter may be empty where a script does not need them, as with getSlot and resetSlot.
  Fields Slot(const std::string& book, const std::string& chapter, const std::string& progress = "") const {
    return phone.With({{"storyId", "24"},
                       {"slotId", "1"},
                       {"bookId", book},
                       {"chapterId", chapter},
                       {"storyStatus", "1"},
                       {"progress", progress},
                       {"activeSlot", "1"},
                       {"dataJson", "data"}});
  }
  // Book and chapter are fixed, so two calls of saveStartChapter for one slot write the same
  // checkpoint.
  int Write(const std::string& script, const std::string& story, const std::string& slot,
            const std::string& progress = "p") const {
    Fields fields = Slot("1", "2", progress);
    fields["storyId"] = story;
    fields["slotId"] = slot;
    return Post("0211Php/progress/" + script + ".php", fields).status;
  }
  /// What the player stores as the server has kept count, and counted afresh.
  std::pair<std::string, std::string> StoredBytes() {
    const auto kept = server->Sql("SELECT bytes FROM stored_bytes WHERE player_id = ?", {phone.id});
    // Counts 256 bytes for each record beside its texts. SQLite's length counts the characters of
    // a text and not its bytes, so the tests that compare the two numbers write plain ASCII.
    const auto counted = server->Sql(R"(SELECT sum(bytes) FROM (
        SELECT 256 + length(progress) + ifnull(length(name), 0) AS bytes FROM slots WHERE player_id = ?1
        UNION ALL SELECT 256 + length(data) FROM stories WHERE player_id = ?1
        UNION ALL SELECT 256 + length(progress) FROM checkpoints WHERE player_id = ?1))",
                                     {phone.id});
    // A player without a row gives an empty string, which a test can tell from a count of 0.
    return {kept.empty() ? "" : kept[0][0], counted[0][0]};
  }
  std::string Load(const std::string& pointer) const {
    return Member(Ask("progress/loadProgress", phone.With()), pointer);
  }

  Phone phone = Register("a");
};

TEST_F(ProgressScripts, ProgressAndBalancesOutliveARestart) {
  EXPECT_EQ(Load("/Slots"), "[]");
  // The quotes, form separators, percent sign and non-ASCII letters would come back changed if the
  // value were put unescaped into a form or a statement.
  const std::string progress = R"(it's "a=b&c" + 100% Ёж)" + std::string(100'000, 'x');
  // Sent before the slot has any progress. The next write names no slot, so the name has to
  // outlast it.
  Ask("progress/changeSlotName", phone.With({{"storyId", "24"}, {"slotId", "1"}, {"name", "'); --"}}));
  EXPECT_EQ(Member(Ask("progress/updateStoryProgress", Slot("2", "7", progress)), "/Slot/Chapter"), "7");
  Ask("ZamenitDannnieour", phone.With({{"bril", "170"}, {"Kluchi", "1"}}));

  Reopen();

  EXPECT_EQ(Ask("LoadAllZnacheniya", {{"OurId", "a"}}), phone.id + "##0#170#1#0-0");
  EXPECT_EQ(Load("/Slots/0/ProgressJson"), progress);
  EXPECT_EQ(Load("/Slots/0/Name"), "'); --");
  EXPECT_EQ(Load("/StoryInfos"), R"([{"ActiveSlot":1,"DataJson":"data","StoryId":24}])");
}

/// The parts of records that the player's latest write stamped, each moved after every write of the test, as a write
/// that arrived after the next ones and overtook them would have left them.
void StampLatestAhead(Server& server, const Phone& phone) {
  // A record has a stamp for each part that can be written on its own, such as a slot's name, so a
  // rename and a save need not displace each other.
  const std::vector<std::pair<const char*, std::vector<const char*>>> tables = {
      {"story_stamps", {"stamp", "active_slot_stamp"}},
      {"slot_stamps", {"stamp", "name_stamp", "status_stamp", "reset_stamp"}},
      {"checkpoint_stamps", {"stamp"}},
  };
  // All that one write stamped has the same number, so the highest one across the tables marks
  // what the latest write touched.
  std::string latest = "0";
  for (const auto& [table, columns] : tables) {
    for (const char* column : columns) {
      const auto row =
          server.Sql(fmt::format("SELECT ifnull(max({}), 0) FROM {} WHERE player_id = ?", column, table), {phone.id});
      // Compared as numbers, since as text 9 would come after 10.
      if (std::stoll(row[0][0]) > std::stoll(latest)) latest = row[0][0];
    }
  }
  // Needs the highest stamp of all the tables, so it cannot be joined with the pass above. Stamps
  // of earlier writes differ from it and stay where they are.
  for (const auto& [table, columns] : tables) {
    for (const char* column : columns) {
      server.Sql(fmt::format("UPDATE {0} SET {1} = {1} + ? WHERE player_id = ? AND {1} = ?", table, column),
                 {kAhead, phone.id, latest});
    }
  }
}

// Each pair of writes is played for two new players: in turn for one, and for the other with the
// later write sent first, its stamps moved ahead, and the earlier one after it. Both players have
// to end with the same progress.
TEST_F(ProgressScripts, WritesThatOvertakeEachOtherLeaveWhatTheyWouldHaveLeftInTurn) {
  struct Write {
    const char* script;
    Fields fields;
  };
  const Fields slot = {{"storyId", "24"}, {"slotId", "1"}};
  const auto with = [&](Fields more) {
    // A key that is already there is kept by insert, so what the caller gives goes before the
    // common story and slot.
    more.insert(slot.begin(), slot.end());
    return more;
  };
  const Write save{
      "updateSlot",
      with({{"bookId", "2"}, {"chapterId", "5"}, {"storyStatus", "2"}, {"progress", std::string(300'000, 's')}})};
  // Differs from save in that it carries a name: beside a rename, save has to leave the name
  // alone, while this one sets it or gives way, depending on which is later.
  const Write namedSave{
      "updateSlot",
      with({{"name", "saved"}, {"bookId", "2"}, {"chapterId", "5"}, {"storyStatus", "2"}, {"progress", "named save"}})};
  // Writes the slot, the story's data and the active slot together. When it is overtaken by the
  // move to slot 2, its active slot of 0 has to give way while its data and its save still count.
  const Write storySave{"updateStoryProgress", with({{"activeSlot", "0"},
                                                     {"dataJson", "autosaved"},
                                                     {"bookId", "2"},
                                                     {"chapterId", "5"},
                                                     {"storyStatus", "1"},
                                                     {"progress", std::string(300'000, 'a')}})};
  const Write rename{"changeSlotName", with({{"name", "renamed"}})};
  const Write moveToSlot2{"changeActiveSlot", {{"storyId", "24"}, {"newActiveSlot", "2"}}};
  const Write story{"updateStory", {{"storyId", "24"}, {"activeSlot", "0"}, {"dataJson", "story"}}};
  const Write reset{"resetSlot", with({})};
  // A checkpoint that the player does not have yet, where storedChapter writes over the one that
  // each run starts with. A later reset has to leave neither, even if the checkpoint arrives after
  // it.
  const Write newChapter{"saveStartChapter", with({{"bookId", "3"}, {"chapterId", "4"}, {"progress", "new"}})};
  const Write storedChapter{"saveStartChapter", with({{"bookId", "1"}, {"chapterId", "2"}, {"progress", "again"}})};
  const Write newBook{"saveStartBook", with({{"bookId", "3"}, {"progress", "new book"}})};
  const Write replay{"replayChapter", with({{"bookId", "1"}, {"chapterId", "2"}})};
  // Brings its checkpoint by way of a migration, which has to give way to a later reset as a plain
  // save does.
  const Write migratedChapters{
      "migrateStartProgress",
      {{"migration",
        R"({"Stories":{},"Slots":[],"SlotsOnStartBook":[],"SlotsOnStartChapter":[{"SlotId":1,"StoryId":24,"Book":4,)"
        R"("Chapter":1,"StoryStatus":1,"ProgressJson":"migrated"}]})"}}};
  // Several pairs stand in both orders, such as reset with newChapter and save with replay, since
  // which of the two wins depends on which came later.
  const std::vector<std::pair<Write, Write>> earlierThenLater = {
      {save, rename},         {namedSave, rename}, {rename, namedSave},       {storySave, moveToSlot2},
      {moveToSlot2, story},   {save, reset},       {namedSave, reset},        {newChapter, reset},
      {storedChapter, reset}, {newBook, reset},    {migratedChapters, reset}, {reset, newChapter},
      {save, replay},         {replay, save},      {reset, rename},           {rename, reset},
  };

  // What a player's progress is as the game reads it, with its checkpoints.
  const auto progressOf = [&](const Phone& phone) {
    // The reply of loadProgress has no checkpoints, so they are read from their table. Neither
    // text holds a player's id or a stamp, which would differ between the two runs, and the fixed
    // order lets them be compared as text.
    std::string checkpoints;
    for (const auto& row : server->Sql("SELECT story_id, slot_id, book, chapter, progress FROM checkpoints "
                                       "WHERE player_id = ? ORDER BY story_id, slot_id, book, chapter",
                                       {phone.id})) {
      checkpoints += fmt::format("{} ", fmt::join(row, "/"));
    }
    return Ask("progress/loadProgress", phone.With()) + "\n" + checkpoints;
  };
  // Part of the device names, so that every run registers a new player.
  int pair = 0;
  for (const auto& [earlier, later] : earlierThenLater) {
    const std::string label = fmt::format("{} then {}, pair {}", earlier.script, later.script, pair);
    const auto play = [&](const std::string& device, bool isOvertaken) {
      // One address registers three players at once, and the 16 pairs need 32, so time passes
      // before each.
      now += 20 * 60;  // As new players come from one address.
      const Phone phone = Register(fmt::format("{} {}", device, pair));
      // Gives both runs the same start: a named slot at book 1, chapter 2, and below it a
      // checkpoint there, so that a rename, a reset or a replay has something to change.
      Ask("progress/updateStoryProgress", phone.With(with({{"name", "first"},
                                                           {"bookId", "1"},
                                                           {"chapterId", "2"},
                                                           {"storyStatus", "1"},
                                                           {"progress", "first"},
                                                           {"activeSlot", "1"},
                                                           {"dataJson", "first"}})));
      Ask("progress/saveStartChapter", phone.With(with({{"bookId", "1"}, {"chapterId", "2"}, {"progress", "stored"}})));
      const std::vector<const Write*> order = {isOvertaken ? &later : &earlier, isOvertaken ? &earlier : &later};
      for (const Write* write : order) {
        const Answer answer = Post(fmt::format("0211Php/progress/{}.php", write->script), phone.With(write->fields));
        EXPECT_EQ(answer.status, 200) << label << ": " << write->script << " " << answer.body;
        // The write that comes too late is answered as taken as well, although the later one's
        // parts stay.
        EXPECT_EQ(Member(answer.body, "/Status"), "1") << label << ": " << write->script;
        // Has to happen between the two writes: after both, the earlier one would have the latest
        // stamps and be moved instead.
        if (isOvertaken && write == &later) StampLatestAhead(*server, phone);
      }
      return phone;
    };
    const Phone inTurn = play("in turn", false);
    const Phone overtaken = play("overtaken", true);
    EXPECT_EQ(progressOf(overtaken), progressOf(inTurn)) << label;
    ++pair;
  }
  // Every stamp goes with its record.
  EXPECT_EQ(server->Sql(R"(SELECT count(*) FROM checkpoint_stamps AS stamp WHERE NOT EXISTS (
                             SELECT 1 FROM checkpoints AS kept WHERE kept.player_id = stamp.player_id
                               AND kept.story_id = stamp.story_id AND kept.slot_id = stamp.slot_id
                               AND kept.book = stamp.book AND kept.chapter = stamp.chapter))")[0][0],
            "0");
}

TEST_F(ProgressScripts, AWriteThatArrivedBeforeTheStoredOneIsAnsweredAsTakenAndARestartsGoBeyond) {
  Ask("progress/updateStoryProgress", Slot("1", "2", "stored"));
  StampLatestAhead(*server, phone);
  // The stored slot's stamp lies ahead, so this write counts as the earlier one. It is answered
  // with Status 1, its text is dropped, and the count of bytes has to stay as it was.
  EXPECT_EQ(Member(Ask("progress/updateSlot", Slot("1", "3", "earlier")), "/Status"), "1");
  EXPECT_EQ(Load("/Slots/0/ProgressJson"), "stored");
  EXPECT_EQ(StoredBytes().first, StoredBytes().second);

  // A restart's writes go beyond what an earlier run stored, though the wall clock has gone back since.
  server->Sql("UPDATE write_stamps SET last = (SELECT max(stamp) FROM slot_stamps)");
  // Only the records' stamps were moved ahead, so the last stamp given out was set to match them.
  // A server that started from its clock alone would stamp the next save too low and drop it.
  Reopen();
  Ask("progress/updateSlot", Slot("1", "4", "after the restart"));
  EXPECT_EQ(Load("/Slots/0/ProgressJson"), "after the restart");
}

TEST_F(ProgressScripts, ProgressStoredBeforeWritesWereStampedIsKeptAndReplaced) {
  Ask("progress/updateStoryProgress", Slot("1", "2", "old"));
  // Leaves records without stamps. The restart has to make the tables again, and such a record has
  // to give way to the next write.
  for (const char* table : {"slot_stamps", "story_stamps", "checkpoint_stamps"}) {
    server->Sql(fmt::format("DROP TABLE {}", table));
  }
  Reopen();
  EXPECT_EQ(Load("/Slots/0/ProgressJson"), "old");
  Ask("progress/updateSlot", Slot("1", "3", "new"));
  EXPECT_EQ(Load("/Slots/0/ProgressJson"), "new");
}

TEST_F(ProgressScripts, StampsOfRecordsAsWholesBecomeStampsOfTheirPartsAndThoseOfRemovedCheckpointsGo) {
  Ask("progress/updateStoryProgress", Slot("1", "2", "stored"));
  // As the server stamped whole records, and as its resets left the stamps of the checkpoints that they removed.
  const std::string ahead = server->Sql("SELECT stamp + ? FROM slot_stamps", {kAhead})[0][0];
  // The tables made below have one stamp for a whole record and no columns for its parts. The
  // stamp put into them lies ahead, so that the writes after the restart show whether each part
  // took it over.
  server->Sql("DROP TABLE slot_stamps");
  server->Sql("DROP TABLE story_stamps");
  server->Sql(
      "CREATE TABLE slot_stamps (player_id INTEGER, story_id INTEGER, slot_id INTEGER, stamp INTEGER NOT NULL, "
      "PRIMARY KEY (player_id, story_id, slot_id))");
  server->Sql(
      "CREATE TABLE story_stamps (player_id INTEGER, story_id INTEGER, stamp INTEGER NOT NULL, "
      "PRIMARY KEY (player_id, story_id))");
  server->Sql("INSERT INTO slot_stamps VALUES (?, 24, 1, ?)", {phone.id, ahead});
  server->Sql("INSERT INTO story_stamps VALUES (?, 24, ?)", {phone.id, ahead});
  // No checkpoint has been saved, so this stamp belongs to nothing and has to be gone after the
  // restart.
  server->Sql("INSERT INTO checkpoint_stamps VALUES (?, 24, 1, 1, 2, 1)", {phone.id});
  Reopen();

  EXPECT_EQ(server->Sql("SELECT count(*) FROM checkpoint_stamps")[0][0], "0");
  // Answered as taken, but the name's stamp now comes from the whole record and lies ahead, so the
  // name stays empty, as is checked below.
  EXPECT_EQ(Member(Ask("progress/changeSlotName", phone.With({{"storyId", "24"}, {"slotId", "1"}, {"name", "new"}})),
                   "/Status"),
            "1");
  // The reply gives the active slot as it is stored, which is 1, and not the 0 that was asked for.
  EXPECT_EQ(
      Member(Ask("progress/changeActiveSlot", phone.With({{"storyId", "24"}, {"newActiveSlot", "0"}})), "/ActiveSlot"),
      "1");
  EXPECT_EQ(Load("/Slots/0/Name"), "");
  // The place whose stray stamp was removed takes a checkpoint and replays it.
  Ask("progress/saveStartChapter", Slot("1", "2", "checkpoint"));
  EXPECT_EQ(Member(Ask("progress/replayChapter", Slot("1", "2")), "/Status"), "1");
}

TEST_F(ProgressScripts, ReadsAnswerInTheFormThatTheGameParsesLongOrShort) {
  // Compared as text and not as parsed JSON, so the order of the keys and the lack of spaces are
  // held to as well.
  EXPECT_EQ(Ask("progress/loadProgress", phone.With()),
            R"({"AvailableSlotCount":3,"MaxSlotCount":3,"StoryInfos":[],"Slots":[],"ShouldMigrate":false,)"
            R"("OldProgress":"","ShouldCheckMigrationFix":false})");
  // Nothing is stored for this slot; the reply is made of defaults.
  EXPECT_EQ(Ask("progress/getSlot", Slot("", "")),
            R"({"Status":1,"Slot":{"SlotId":1,"Name":"","StoryId":24,"Book":1,"Chapter":1,"StoryStatus":0,)"
            R"("ProgressJson":"{}"}})");

  // Long enough that the reply goes out from a file, with every kind of escape.
  std::string progress = R"({"ink":""Ёж" \ \/ 😀)";
  // Adds the control characters 1 to 31, which JSON allows in a string only when escaped.
  for (char control = 1; control < 0x20; ++control) progress += control;
  progress += std::string(200'000, 'x') + "\"}";
  Ask("progress/updateStoryProgress", Slot("2", "7", progress));
  // Puts a short slot of another story beside the long one, so that the reply has to join several
  // records.
  Ask("progress/updateSlot", [&] {
    Fields fields = Slot("1", "1", "short");
    fields["storyId"] = "1";
    return fields;
  }());
  server->Sql("INSERT INTO old_saves (player_id, document) VALUES (?, ?)", {phone.id, "[\"old\"]"});
  for (const char* script :
       {"progress/loadProgress", "progress/loadSlotProgresses", "progress/getSlot", "progress/loadStoryProgress"}) {
    const std::string reply = Ask(script, Slot("", ""));
    // ordered_json keeps the order of the keys, so a reply equal to its own parsed and rewritten
    // form is valid, compact and escaped just as the library would do it.
    EXPECT_EQ(nlohmann::ordered_json::parse(reply).dump(), reply) << script;
    EXPECT_NE(reply.find(nlohmann::json(progress).dump()), std::string::npos) << script;
  }
  // Story 1 was saved last but comes first, so the list does not follow the order of the saves.
  EXPECT_EQ(Load("/Slots/1/ProgressJson"), progress);
  EXPECT_EQ(Load("/Slots/0/ProgressJson"), "short");
  EXPECT_EQ(Load("/OldProgress"), "[\"old\"]");
  EXPECT_EQ(Member(Ask("progress/loadStoryProgress", Slot("", "")), "/StoryData/DataJson"), "data");
}

TEST_F(ProgressScripts, AnotherDeviceIsRefused) {
  Fields fields = Slot("1", "1");
  // A registered device, so the refusal is about the pair of player and device. Scripts that only
  // read are refused like those that write.
  fields["OurId"] = Register("b").device;
  for (const char* script : {"progress/loadProgress", "progress/getSlot", "progress/updateSlot", "progress/resetSlot",
                             "progress/migrate", "LoadJsonTwo", "LoadBriliantiKey", "ZamenitDannnieour",
                             "PokupkaKlucheyOur", "EveryDayAward", "BuyPromoCodeForEmeralds", "VstavitEmail",
                             "ZamenitDelemailoldPhone", "AllObnulitoldtelefonUps", "LoadBlockAccount"}) {
    EXPECT_EQ(ErrorOf(script, fields), 106) << script;
  }
}

TEST_F(ProgressScripts, AFailedRequestUndoesItsEarlierWrites) {
  // The form also carries the story's data and active slot. The book is no number, which fails the
  // request, and the story must not be left behind without its slot.
  EXPECT_EQ(ErrorOf("progress/updateStoryProgress", Slot("two", "1")), 201);
  EXPECT_EQ(Load("/StoryInfos"), "[]");
}

TEST_F(ProgressScripts, AnUnknownSlotIsFreshAndOnlyAvailableSlotsBecomeActive) {
  const auto activate = [&](const char* slot) {
    return Ask("progress/changeActiveSlot", phone.With({{"storyId", "24"}, {"newActiveSlot", slot}}));
  };
  // Member parses the reply and writes it again, which sorts the keys; the raw reply begins with
  // SlotId.
  EXPECT_EQ(Member(Ask("progress/getSlot", Slot("", "")), "/Slot"),
            R"({"Book":1,"Chapter":1,"Name":"","ProgressJson":"{}","SlotId":1,"StoryId":24,"StoryStatus":0})");
  EXPECT_EQ(Member(activate("2"), "/Slot/SlotId"), "2");
  // The three available slots are 0 to 2, so 3 is refused and the active slot stays at 2.
  EXPECT_EQ(Member(activate("3"), "/Status"), "0");
  EXPECT_EQ(Load("/StoryInfos/0/ActiveSlot"), "2");
}

TEST_F(ProgressScripts, ReplaysReturnTheirCheckpointUntilTheSlotIsReset) {
  // The starts of a book and of its first chapter are kept apart, though both are at book 2,
  // chapter 1: replaying the book has to give "book" and not "first".
  Ask("progress/saveStartBook", Slot("2", "1", "book"));
  Ask("progress/saveStartChapter", Slot("2", "1", "first"));
  Ask("progress/saveStartChapter", Slot("2", "3", "third"));
  Ask("progress/updateSlot", Slot("2", "3", "later"));

  // Chapter 2 has no checkpoint, so the replay is refused and the slot keeps its latest progress.
  EXPECT_EQ(Member(Ask("progress/replayChapter", Slot("2", "2")), "/Status"), "0");
  EXPECT_EQ(Load("/Slots/0/ProgressJson"), "later");
  EXPECT_EQ(Member(Ask("progress/replayChapter", Slot("2", "3")), "/Slot/ProgressJson"), "third");
  EXPECT_EQ(Member(Ask("progress/replayBook", Slot("2", "1")), "/Slot/ProgressJson"), "book");
  // The slot was at chapter 3; replaying the book takes its place in the story back too, not just
  // its text.
  EXPECT_EQ(Load("/Slots/0/Chapter"), "1");

  EXPECT_EQ(Member(Ask("progress/resetSlot", Slot("", "")), "/Slot/Book"), "1");
  // The same replay worked before the reset, which has removed the slot's checkpoints.
  EXPECT_EQ(Member(Ask("progress/replayBook", Slot("2", "1")), "/Status"), "0");
}

TEST_F(ProgressScripts, OnlyTheCataloguesStoriesAndTheirSlotsAreStored) {
  for (const char* script : {"updateSlot", "updateStoryProgress", "saveStartChapter", "saveStartBook", "changeSlotName",
                             "resetSlot", "replayChapter"}) {
    // Story 1000 is not in the catalogue, and slot 3 lies past the last one. Both are well formed
    // and give 404, whereas a negative slot gives 400.
    EXPECT_EQ(Write(script, "1000", "0"), 404) << script;
    EXPECT_EQ(Write(script, "24", "3"), 404) << script;
    EXPECT_EQ(Write(script, "24", "-1"), 400) << script;
  }
  EXPECT_EQ(Write("updateSlot", "24", "2"), 200);
  EXPECT_EQ(Member(Ask("progress/getSlot", Slot("", "")), "/Slot/StoryId"), "24") << "reads are as they were";
  // Of all these requests only the accepted save has left a row, so reading a slot does not create
  // it.
  EXPECT_EQ(server->Sql("SELECT story_id, slot_id FROM slots"), (std::vector<std::vector<std::string>>{{"24", "2"}}));

  // Every story that the game shows, played or announced, is in the catalogue.
  std::vector<std::string> shown;
  const std::regex numbered(R"((\d+)-.*)");
  // The paths are relative, so the test has to run in the directory that holds content. The
  // iterator throws if the directory is missing, while the stream below would just give no lines.
  for (const auto& story : std::filesystem::directory_iterator("content/stories")) {
    std::smatch number;
    const std::string name = story.path().filename().string();
    // Going through stoi drops leading zeros, so a name that starts with 01 stands for story 1.
    if (std::regex_match(name, number, numbered)) shown.push_back(std::to_string(std::stoi(number[1])));
  }
  std::ifstream upcoming("content/stories/_upcoming.yaml");
  const std::regex announced(R"(\s*- number: (\d+))");
  for (std::string line; std::getline(upcoming, line);) {
    std::smatch number;
    if (std::regex_match(line, number, announced)) shown.push_back(number[1]);
  }
  // With an empty list the loop below would check nothing and still pass.
  EXPECT_GT(shown.size(), 20u);
  for (const std::string& story : shown) {
    EXPECT_EQ(server->Sql("SELECT count(*) FROM catalogue WHERE story_id = ?", {story}),
              (std::vector<std::vector<std::string>>{{"1"}}))
        << story;
  }
}

TEST_F(ProgressScripts, APlayerStoresNoMoreThanItsRoom) {
  // One megabyte has room for one text of 600,000 bytes but not for two.
  server->Sql("UPDATE settings SET value = 1 WHERE name = 'player_storage_mb'");
  const std::string half(600'000, 'x');
  EXPECT_EQ(Write("updateSlot", "24", "0", half), 200);
  // A checkpoint counts toward the same room as a slot, and so does the slot of another story in
  // the next check.
  EXPECT_EQ(Write("saveStartChapter", "24", "0", half), 413);
  EXPECT_EQ(Write("updateSlot", "13", "1", half), 413);
  // The bytes of the text that is replaced are given back first: 600,004 are stored afterwards,
  // not 1,200,004.
  EXPECT_EQ(Write("updateSlot", "24", "0", half + "more"), 200) << "a save may be written over";
  EXPECT_EQ(Write("updateStory", "24", "0", "{}"), 200);
  EXPECT_EQ(StoredBytes().first, StoredBytes().second);

  // With no room at all even the smallest record is too much, yet going from 600,004 bytes down to
  // 5 is allowed.
  server->Sql("UPDATE settings SET value = 0 WHERE name = 'player_storage_mb'");
  EXPECT_EQ(Write("updateSlot", "24", "0", "short"), 200) << "one that frees room is always taken";
  server->Sql("UPDATE settings SET value = 1 WHERE name = 'player_storage_mb'");
  EXPECT_EQ(Write("saveStartChapter", "24", "1", half), 200);
  EXPECT_EQ(Write("saveStartChapter", "24", "1", half), 200) << "the same checkpoint counts once";
  // Gives back the bytes of the checkpoint that it removes; otherwise the next save of 600,000
  // would be refused.
  EXPECT_EQ(Write("resetSlot", "24", "1"), 200);
  EXPECT_EQ(Write("updateSlot", "13", "1", half), 200);
  EXPECT_EQ(StoredBytes().first, StoredBytes().second);

  // A database from before the count is counted at the next start.
  server->Sql("DELETE FROM stored_bytes");
  Reopen();
  EXPECT_EQ(StoredBytes().first, StoredBytes().second);
  // Rules out that the two numbers agree merely because both are empty.
  EXPECT_NE(StoredBytes().first, "");
}

TEST_F(ProgressScripts, AWriteThatFailsBesideOthersCommittedWithItChangesNothing) {
  // Past its room a save fails after it has written; the saves that wait meanwhile are committed with it. Three
  // players, as many as one address registers at once, each save four slots of two stories at once.
  server->Sql("UPDATE settings SET value = 1 WHERE name = 'player_storage_mb'");
  const std::vector<Phone> phones = {phone, Register("b"), Register("c")};
  constexpr std::size_t kWrites = 12;
  // Spreads the indexes 0 to 11 over three players and four places, so that no two threads write
  // the same slot. Index 7, for example, is player 1 and place 2, which is slot 0 of story 13.
  const auto slotOf = [&](std::size_t index) {
    const std::size_t place = index / phones.size();
    return phones[index % phones.size()].With(
        {{"storyId", place < 2 ? "24" : "13"}, {"slotId", std::to_string(place % 2)}});
  };
  for (int round = 0; round < 4; ++round) {
    // Every thread writes an element of its own, so no lock is needed.
    std::vector<int> statuses(kWrites);
    {
      // The end of this scope joins the threads, so all the statuses are there before they are
      // read.
      std::vector<std::jthread> writers;
      for (std::size_t index = 0; index < kWrites; ++index) {
        writers.emplace_back([&, index] {
          Fields fields = slotOf(index);
          fields.insert({{"bookId", "1"}, {"chapterId", "2"}, {"storyStatus", "1"}});
          // Indexes 0, 4 and 8 are too long for the room. They fall to players 0, 1 and 2, so each
          // player has one save that fails beside three that are taken.
          fields["progress"] = index % 4 == 0 ? std::string(1100'000, 'x') : fmt::format("round {}", round);
          statuses[index] = Post("0211Php/progress/updateSlot.php", fields).status;
        });
      }
    }
    for (std::size_t index = 0; index < kWrites; ++index) {
      EXPECT_EQ(statuses[index], index % 4 == 0 ? 413 : 200) << index;
      // A slot whose save failed reads as one that was never saved, and the others hold the text
      // of this round, not that of the one before.
      EXPECT_EQ(Member(Ask("progress/getSlot", slotOf(index)), "/Slot/ProgressJson"),
                index % 4 == 0 ? "{}" : fmt::format("round {}", round))
          << index;
    }
  }
  EXPECT_EQ(server->Sql("SELECT count(*) FROM slots WHERE length(progress) > 1000000")[0][0], "0");
  EXPECT_EQ(StoredBytes().first, StoredBytes().second);
}

/// What the process has written so far, to files and sockets alike.
std::size_t BytesWritten() {
  // Linux lists these counters as lines of a name and a number. They are for the whole process, so
  // what the server writes here is counted along with the test's own output.
  std::ifstream io("/proc/self/io");
  std::string name;
  std::size_t bytes = 0;
  // Stops as soon as the wchar line has been read, which leaves its number in bytes.
  while (io >> name >> bytes && name != "wchar:") {
  }
  return bytes;
}

TEST_F(ProgressScripts, AReplyFarLongerThanWhatIsStoredIsMadeOnce) {
  // Each byte of it is escaped to six.
  const std::string controls(2'600'000, '\x01');
  // Fills slots 0 to 2 of stories 1 to 3. The nine saves hold 23.4 million bytes, which grow to
  // about 140 million in the reply.
  for (int save = 0; save < 9; ++save) {
    ASSERT_EQ(Write("updateSlot", std::to_string(1 + save / 3), std::to_string(save % 3), controls), 200);
  }
  const std::size_t before = BytesWritten();
  // As patient as the game.
  httplib::Client client("127.0.0.1", server->Port());
  client.set_read_timeout(std::chrono::seconds(30));
  const Fields fields = phone.With();
  const httplib::Params params(fields.begin(), fields.end());
  const httplib::Result load = client.Post("/0211Php/progress/loadProgress.php", params);
  // What goes out to the client is counted too, beside what goes to the reply's file.
  const std::size_t written = BytesWritten() - before;
  ASSERT_TRUE(load);
  ASSERT_EQ(load->status, 200) << load->body.substr(0, 200);
  // Each control character is escaped with a single backslash, so their number tells whether all
  // nine texts are there in full.
  EXPECT_EQ(std::count(load->body.begin(), load->body.end(), '\\'), 9 * controls.size());
  EXPECT_NE(load->body.find(nlohmann::json(controls).dump()), std::string::npos);
  // Writing the reply to its file and sending it to the client makes twice its length, which
  // leaves no room under three times for making it in full again.
  EXPECT_LT(written, 3 * load->body.size()) << "it is not begun again";
}

TEST_F(ProgressScripts, AMigrationIsCheckedBeforeItIsStored) {
  server->Sql("INSERT INTO old_saves (player_id, document) VALUES (?, 'old')", {phone.id});
  // Nested a million deep, this has to be refused with an error; a parser that called itself for
  // each bracket could run out of stack.
  EXPECT_EQ(ErrorOf("progress/migrate", phone.With({{"migration", std::string(1 << 20, '[')}})), 201);
  // A bracket inside a text is no nesting.
  const std::string text = R"(\"[[[[[[[[[[[[[[[[[[[[[[[[\\)";
  // The text starts with an escaped quote, which does not end it, and closes with an escaped
  // backslash, which does not escape the quote after it. A scan that lost its place at either
  // would take the text's brackets for nesting.
  const std::string slots =
      R"([{"SlotId":1,"StoryId":24,"Book":2,"Chapter":7,"StoryStatus":1,"ProgressJson":")" + text + R"("}])";
  Ask("progress/migrate",
      phone.With(
          {{"migration", R"({"Stories":[],"SlotsOnStartChapter":[],"SlotsOnStartBook":[],"Slots":)" + slots + "}"}}));
  // What is stored has its escapes undone: a quote, the brackets and one backslash.
  EXPECT_EQ(server->Sql("SELECT story_id, slot_id, progress FROM slots"),
            (std::vector<std::vector<std::string>>{{"24", "1", R"("[[[[[[[[[[[[[[[[[[[[[[[[\)"}}));
}

TEST_F(ProgressScripts, AMigrationsTextsAreStoredAsTheirJsonStringsSayEscapesAndAll) {
  // Raw strings, so the escapes arrive as they stand here. Among them are a surrogate pair, whose
  // two halves make one character, and an escaped zero, which must not cut the text short.
  for (const std::string& json : {
           R"(plain Ёж)",
           R"({\"flow\":[\"a\\\"b\"]})",
           R"(a\/b\\)",
           R"(\b\f\n\r\t)",
           R"(\u00e9\u0416 \u20AC \ud83d\ude00 \u0041)",
           R"(x\u0000y)",
           R"(\"\"\\\\)",
       }) {
    // The expected text comes from the JSON library's own reading of the same string.
    const std::string expected = nlohmann::json::parse('"' + json + '"').get<std::string>();
    const std::string slot =
        R"([{"SlotId":1,"StoryId":24,"Book":2,"Chapter":7,"StoryStatus":1,"ProgressJson":")" + json + R"("}])";
    // Puts the same text into a story, a slot and both kinds of checkpoint, so that each way of
    // storing it is tried. The spaces around the colon after DataJson are valid JSON and must not
    // hide the field.
    const std::string migration = R"({"Stories":[{"StoryId":24,"ActiveSlot":1,"DataJson" : ")" + json +
                                  R"("}],"Slots":)" + slot + R"(,"SlotsOnStartBook":)" + slot +
                                  R"(,"SlotsOnStartChapter":)" + slot + "}";
    EXPECT_EQ(Ask("progress/migrateStartProgress", phone.With({{"migration", migration}})), R"({"Status":1})") << json;
    for (const char* stored : {"SELECT progress FROM slots", "SELECT data FROM stories",
                               "SELECT progress FROM checkpoints WHERE book = 2 AND chapter = 7"}) {
      const auto rows = server->Sql(stored);
      ASSERT_FALSE(rows.empty()) << stored;
      // Each round writes over the same records, so a text left from the round before would fail
      // here.
      EXPECT_EQ(rows[0][0], expected) << stored << " of " << json;
    }
  }
}

TEST_F(ProgressScripts, AMigrationIsStoredWholeAndOnce) {
  server->Sql("INSERT INTO old_saves (player_id, document) VALUES (?, 'old')", {phone.id});
  // Ends just before the value of its last list, so that each attempt below can complete it
  // differently.
  const std::string head = R"({"Stories":{},"Slots":[{"SlotId":1,"StoryId":24,"Book":2,"Chapter":7,"StoryStatus":1,)"
                           R"("ProgressJson":"migrated"}],"SlotsOnStartChapter":[],"SlotsOnStartBook":)";

  // The slot in the head is good and the checkpoint after it is not; the whole migration is
  // refused, and the slot must not be stored.
  EXPECT_EQ(ErrorOf("progress/migrate", phone.With({{"migration", head + "[{}]}"}})), 201);
  std::string tooMany = "[";
  for (int checkpoint = 0; checkpoint < 2'000; ++checkpoint) {
    tooMany += R"({"SlotId":1,"StoryId":24,"Book":1,"Chapter":1,"StoryStatus":1,"ProgressJson":""},)";
  }
  // Turns the comma after the last record into the list's closing bracket.
  tooMany.back() = ']';
  EXPECT_EQ(ErrorOf("progress/migrate", phone.With({{"migration", head + tooMany + "}"}})), 201);
  // Both refused attempts have to leave no slot behind and keep the old save.
  EXPECT_EQ(Load("/Slots"), "[]");
  EXPECT_EQ(Load("/OldProgress"), "old");

  Ask("progress/migrate", phone.With({{"migration", head + "[]}"}}));
  EXPECT_EQ(Load("/ShouldMigrate"), "false");
  Ask("progress/updateSlot", Slot("2", "8", "newer"));
  // The same migration again, as a repeated request would send it: it must not replace what was
  // saved since.
  Ask("progress/migrate", phone.With({{"migration", head + "[]}"}}));
  EXPECT_EQ(Load("/Slots/0/ProgressJson"), "newer");

  // Makes the migration due again for this player.
  Ask("progress/resetMigrationFlag", phone.With());
  EXPECT_EQ(Load("/ShouldMigrate"), "true");
}

TEST(MigrationParse, HoldsWhatItsRecordsTakeBesideTheFieldAndIsRefusedAsBusyWithoutRoom) {
  const ScriptFamily::Entry* migrate = ScriptFamily::Find("0211Php/progress/migrate.php");
  ASSERT_TRUE(migrate && migrate->prepare);
  const std::string progress(100'000, 'x');
  std::string records;
  for (int chapter = 1; chapter <= 30; ++chapter) {
    // Doubled braces are how fmt prints a single one; the two plain pairs take the chapter and the
    // text.
    records += fmt::format(R"({{"SlotId":1,"StoryId":24,"Book":1,"Chapter":{},"StoryStatus":1,"ProgressJson":"{}"}},)",
                           chapter, progress);
  }
  // Drops the comma after the last record, where JSON allows none.
  records.pop_back();
  Request request{.fields = {{"migration", R"({"Stories":[],"Slots":[],"SlotsOnStartBook":[],"Note":{"a":[1]},)"
                                           R"("SlotsOnStartChapter":[)" +
                                               records + "]}"}}};
  std::size_t held = 0;
  // Stands in for whatever grants a request more memory: it adds up what the step asks for and
  // agrees to all of it.
  request.holdMore = [&](std::size_t bytes) {
    held += bytes;
    return true;
  };
  migrate->prepare(request);
  EXPECT_GT(held, 0);
  // The field holds thirty texts of 100,000 bytes. Asking for less than a single one shows that no
  // room is taken for copies of them.
  EXPECT_LT(held, progress.size()) << "the records' texts stay in the field until they are stored";

  // Refuses any further room, on which the step has to give up with 503, a status for trying
  // later, and not 201 as for a bad migration.
  request.holdMore = [&](std::size_t) { return false; };
  try {
    migrate->prepare(request);
    ADD_FAILURE() << "taken without room";
  } catch (const ScriptError& error) {
    EXPECT_EQ(error.status, 503);
  }
}

TEST(MigrationParse, RefusesWhatIsNoMigration) {
  const ScriptFamily::Entry* migrate = ScriptFamily::Find("0211Php/progress/migrate.php");
  ASSERT_TRUE(migrate && migrate->prepare);
  const std::string slot = R"({"SlotId":1,"StoryId":24,"Book":1,"Chapter":1,"StoryStatus":1,"ProgressJson":"p"})";
  // In turn: no object, a missing list, a number and a list in place of a record, a number in
  // place of the stories, a slot id that is text, more JSON after the end, and an end that comes
  // too early.
  for (const std::string& text : std::vector<std::string>{
           "[]",
           R"({"Stories":[],"Slots":[],"SlotsOnStartBook":[]})",
           R"({"Stories":[],"Slots":[1],"SlotsOnStartBook":[],"SlotsOnStartChapter":[]})",
           R"({"Stories":[],"Slots":[[]],"SlotsOnStartBook":[],"SlotsOnStartChapter":[]})",
           R"({"Stories":5,"Slots":[],"SlotsOnStartBook":[],"SlotsOnStartChapter":[]})",
           R"({"Stories":[],"Slots":[{"SlotId":"one"}],"SlotsOnStartBook":[],"SlotsOnStartChapter":[]})",
           R"({"Stories":[],"Slots":[)" + slot + R"(],"SlotsOnStartBook":[],"SlotsOnStartChapter":[]} [])",
           R"({"Stories":[],"Slots":[)" + slot + "]",
       }) {
    const Request request{.fields = {{"migration", text}}};
    // Another type of exception fails this check too, so each bad form has to be recognized and
    // not just stumbled over.
    EXPECT_THROW(migrate->prepare(request), ScriptError) << text;
  }
}

}  // namespace
}  // namespace localserver
