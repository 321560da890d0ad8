#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "engine/platform/AppInfo.h"
#include "engine/platform/DebugConsole.h"
#include "engine/platform/Files.h"
#include "game/core/Device.h"
#include "game/core/StartNotices.h"
#include "game/progress/AdminService.h"
#include "game/progress/ChapterEndpoint.h"
#include "game/progress/KeptProgress.h"
#include "game/progress/migration/MigrationService.h"
#include "game/server/IGameApiClient.h"
#include "game/server/ServerTrouble.h"
#include "tests/game/progress/ProgressFixture.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The text keys of the notices that wait for the home screen.
std::vector<std::string> NoticesForTheHomeScreen() {
  std::vector<std::string> keys;
  for (const StartNotices::Notice& notice : engine::Get<StartNotices>().Take()) keys.push_back(notice.textKey);
  return keys;
}

class LoadedProgress : public ProgressFixture {
 protected:
  LoadedProgress() {
    Start();
    TakeRequests();
  }

  void ReadTo(const std::string& line) {
    Service().GetCurrentSlot(24).Progress->ChapterProgress = line;
    Saver().MarkCurrentStoryProgressDirty(24);
  }
  std::string StoredLine() { return Stored("SELECT progress ->> 'ChapterProgress' FROM slots"); }
  void RefuseNext(const std::string& script) {
    server->InjectFault({.kind = Fault::Kind::kGarbage, .path = script, .times = 1, .reply = R"({"Status":0})"});
  }
  /// Loads the progress as the game's start does.
  void Start() { Await(world->Services().Resolve<MigrationService>().LoadAndMigrate()); }
  void RefuseAll(const std::string& path, const std::string& reply) {
    server->InjectFault({.kind = Fault::Kind::kGarbage, .path = path, .reply = reply});
  }
  /// The server stores the line `stored`; the player reads on to `kept`, which it refuses; the game ends.
  void KeepOver(const std::string& stored, const std::string& kept) {
    ReadTo(stored);
    Await(Saver().Save());
    ReadTo(kept);
    RefuseAll("update", R"({"Status":0})");
    Await(Saver().Save());
    server->ClearFaults();
    Relaunch();
  }
  /// The server takes the line, and its answer is lost.
  void SendAndLoseTheAnswer(const std::string& line) {
    ReadTo(line);
    server->InjectFault({.kind = Fault::Kind::kLoseReply, .path = "update"});
    Await(Saver().Save());
    server->ClearFaults();
  }
  /// What another device stored stands, in memory and on the server, and the player hears of it.
  void ExpectTheLaterSaveStands() {
    EXPECT_EQ(Service().GetCurrentSlot(24).Progress->ChapterProgress, "read elsewhere");
    EXPECT_EQ(StoredLine(), "read elsewhere");
    EXPECT_THAT(complaints, HasSubstr("a later save of story 24"));
    EXPECT_THAT(NoticesForTheHomeScreen(), ElementsAre("KeptProgressOvertakenText"));
  }
};

/// While it lives, a write that makes a file longer than this fails, as on a full disk; files can still be removed.
class NoRoomBeyond {
 public:
  explicit NoRoomBeyond(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &_before);
    _signal = std::signal(SIGXFSZ, SIG_IGN);
    const rlimit small{.rlim_cur = bytes, .rlim_max = _before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
  }
  ~NoRoomBeyond() {
    setrlimit(RLIMIT_FSIZE, &_before);
    std::signal(SIGXFSZ, _signal);
  }
  NoRoomBeyond(const NoRoomBeyond&) = delete;
  NoRoomBeyond& operator=(const NoRoomBeyond&) = delete;

 private:
  rlimit _before{};
  void (*_signal)(int) = SIG_DFL;
};

using ProgressServiceTest = LoadedProgress;
using SaveLoadServiceTest = LoadedProgress;

TEST_F(ProgressServiceTest, OnlyTheAnnouncingGettersQueueWhatTheyCreate) {
  Service().GetCurrentSlot(1);
  Service().GetCutScenes(2).insert(5);
  Service().GetStoryDataInfo(1);
  Await(Saver().Save());
  EXPECT_THAT(TakeRequests(), IsEmpty());

  Service().GetStoryDataInfo(3);
  Service().GetSlot(3, 1);
  Service().GetSlot(3, 1);
  Await(Saver().Save());
  EXPECT_THAT(TakeRequests(), ElementsAre("updateSlot", "updateStory"));
}

TEST_F(ProgressServiceTest, AResetKeepsTheNameAndWhatWasBought) {
  Slot& slot = Service().GetCurrentSlot(24);
  slot.Name = "Second try";
  slot.Book = 3;
  Service().SetBuyedHair(24, 0, 15);
  Service().SetAvailableHair(24, 0, 15);
  Await(Service().UpdateCurrentStoryProgress(24));

  EXPECT_EQ(Await(Service().ResetSlot(24, 0)), &slot);
  Relaunch();
  Await(Service().InitProgress());

  EXPECT_EQ(Service().GetCurrentSlot(24).Name, "Second try");
  EXPECT_EQ(Service().GetCurrentSlot(24).Book, 1);
  EXPECT_TRUE(Service().Purchased(24, 0).HasHair(15));
  EXPECT_FALSE(Service().Available(24, 0).HasHair(15));
}

TEST_F(ProgressServiceTest, ReplaysReturnToTheirCheckpointsAndKeepTheStatus) {
  Slot& slot = Service().GetCurrentSlot(24);
  EXPECT_EQ(Await(Service().ReplayChapter(24, 0)), nullptr);
  ReadTo("book start");
  Await(Service().SaveStartBook(slot));
  slot.Chapter = 3;
  ReadTo("chapter start");
  Await(Service().SaveStartChapter(slot));
  ReadTo("the end");
  slot.StoryStatus = StoryStatus::COMPLETED;

  EXPECT_EQ(Await(Service().ReplayChapter(24, 0))->Progress->ChapterProgress, "chapter start");
  EXPECT_EQ(Await(Service().ReplayBook(24, 0, 1))->Progress->ChapterProgress, "book start");
  EXPECT_EQ(slot.Chapter, 1);
  EXPECT_EQ(slot.StoryStatus, StoryStatus::COMPLETED);
}

TEST_F(ProgressServiceTest, TheActiveSlotChangesOnlyWhenTheServerAgrees) {
  Await(Service().ChangeSlotName(24, 2, "Ночь"));
  EXPECT_TRUE(Await(Service().ChangeActiveSlot(24, 2)));
  EXPECT_FALSE(Await(Service().ChangeActiveSlot(24, 9)));
  EXPECT_EQ(Service().GetCurrentSlot(24).Name, "Ночь");
}

TEST_F(ProgressServiceTest, ALateReplyDoesNotMoveASlotBack) {
  Slot& slot = Service().GetCurrentSlot(24);
  const engine::Task<bool> upload = Service().UpdateCurrentStoryProgress(24);
  slot.Chapter = 2;
  EXPECT_TRUE(Await(upload));
  EXPECT_EQ(slot.Chapter, 2);
}

TEST_F(ProgressServiceTest, ARefreshKeepsWhatTheServerHasNotHeardOfYet) {
  const Slot& slot = Service().GetCurrentSlot(24);
  ReadTo("queued");
  Await(Service().LoadSlot(24, 0));
  Await(Service().ChangeActiveSlot(24, 0));
  EXPECT_EQ(slot.Progress->ChapterProgress, "queued");

  const engine::Task<> upload = Saver().Save();
  Await(Service().LoadSlot(24, 0));
  Await(upload);
  EXPECT_EQ(slot.Progress->ChapterProgress, "queued");

  server->Sql("UPDATE slots SET chapter = 3");
  Await(Service().LoadSlot(24, 0));
  EXPECT_EQ(slot.Chapter, 3);
}

TEST_F(ProgressServiceTest, ABadLoadReplyChangesNothingAndAGoodOneLeavesOldReferencesAlive) {
  ReadTo("in memory");
  const Slot& before = Service().GetCurrentSlot(24);
  for (const char* reply : {"<html>", R"({"StoryInfos":[]})", R"({"StoryInfos":[{},{}],"Slots":[]})"}) {
    server->InjectFault({.kind = Fault::Kind::kGarbage, .times = 1, .reply = reply});
    EXPECT_THROW(Await(Service().LoadProgress(PlayerId(), DeviceId())), std::runtime_error) << reply;
    EXPECT_EQ(&Service().GetCurrentSlot(24), &before);
  }

  Await(Service().LoadProgress(PlayerId(), DeviceId()));
  Await(Service().LoadStoryProgress(24, 0));
  EXPECT_TRUE(Service().GetCurrentSlot(24).IsProgressEmpty());
  EXPECT_EQ(before.Progress->ChapterProgress, "in memory");
}

TEST_F(ProgressServiceTest, UnreadableStoredTextIsReportedAndUploadedUnchanged) {
  server->Sql("INSERT INTO slots (player_id, story_id, slot_id, progress) VALUES (7, 24, 0, '{broken')");
  Await(Service().InitProgress());
  EXPECT_THAT(complaints, HasSubstr("story 24, slot 0 is unreadable"));

  EXPECT_THROW(Service().SetAvailableHair(24, 0, 1), UnreadableProgressError);
  EXPECT_TRUE(Await(Service().UpdateCurrentSlot(24)));
  EXPECT_EQ(Stored("SELECT progress FROM slots"), "{broken");
}

TEST_F(ProgressServiceTest, GivenNamesGrowToTheDescriptor) {
  EXPECT_THROW(Service().ResizeInputName(24), std::out_of_range);
  Service().InputNameDescriptors[24] = {24, {{0, {5}}, {1, {2, 3}}, {2, {8}}}};
  std::vector<ActorInputName>& names = Service().GetCurrentSlot(24).Progress->InputName;
  names.emplace_back();

  Service().ResizeInputName(24);

  ASSERT_EQ(names.size(), 3U);
  EXPECT_EQ(names[0].NewElement, 0);
  EXPECT_THAT(names[1].InputManyNPC.WhatElement, ElementsAre(2, 3));
  EXPECT_EQ(names[2].NewElement, 8);
}

TEST_F(ProgressServiceTest, TheConsoleCommandAndTheStatisticEachPostOnce) {
  world->Services().Resolve<AdminService>().Init();
  engine::Get<engine::DebugConsole>().Run("rstmigr");
  world->RunFor(1s);
  Await(world->Services().Resolve<IGameApiClient>().Chapter().SendEndChapterStatistic(19, 2, 5));

  EXPECT_THAT(TakeRequests(), ElementsAre("resetMigrationFlag", "SendEndChapterStatistic"));
  EXPECT_EQ(Stored("SELECT times FROM finished_chapters WHERE story_id = 19 AND book = 2 AND chapter = 5"), "1");
}

TEST_F(SaveLoadServiceTest, TheAutosaveOutlivesAKill) {
  ReadTo("saved");
  world->RunFor(5.1s);
  ReadTo("too late");
  Relaunch();
  Await(Service().InitProgress());
  EXPECT_EQ(Service().GetCurrentSlot(24).Progress->ChapterProgress, "saved");
}

TEST_F(SaveLoadServiceTest, FailedAndRefusedUploadsGoOutWithTheNextPass) {
  ReadTo("offline");
  Saver().MarkCurrentSlotDirty(24);
  Saver().MarkStoryDirty(24);
  server->Stop();
  Await(Saver().Save());
  server->Start();

  for (const char* script : {"updateSlot.php", "updateStory.php", "updateStoryProgress.php"}) RefuseNext(script);
  // What failed goes out again after one look at the server's copy of its story.
  for (int pass = 0; pass < 2; ++pass) {
    Await(Saver().Save());
    EXPECT_THAT(TakeRequests(), ElementsAre("loadStoryProgress", "updateSlot", "updateStory", "updateStoryProgress"));
  }
  Await(Saver().Save());
  EXPECT_THAT(TakeRequests(), IsEmpty());
  EXPECT_EQ(StoredLine(), "offline");
}

TEST_F(SaveLoadServiceTest, NothingIsUploadedBeforeTheLoadOrWhileDisabled) {
  Relaunch();
  ReadTo("before the load");
  Await(Saver().Save());
  EXPECT_THAT(TakeRequests(), IsEmpty());

  Await(Service().InitProgress());
  Saver().DisableSave();
  ReadTo("held back");
  EXPECT_FALSE(Await(Saver().SaveAndConfirm(24, 0)));
  EXPECT_EQ(StoredLine(), "none");

  Saver().EnableSave();
  world->SetPaused(true);
  world->Settle();
  EXPECT_EQ(StoredLine(), "held back");
}

TEST_F(SaveLoadServiceTest, ARunningPassCarriesNothingOverToAnotherPlayer) {
  RefuseNext("updateSlot.php");
  Saver().MarkCurrentSlotDirty(1);
  ReadTo("the former player's");
  const engine::Task<> pass = Saver().Save();
  Saver().DisableSave();
  Saver().DropMarks();
  Await(pass);

  Saver().EnableSave();
  Await(Saver().Save());
  EXPECT_THAT(TakeRequests(), ElementsAre("updateSlot"));
}

TEST_F(SaveLoadServiceTest, ConfirmingWaitsForTheRunningPassAndReportsFailure) {
  ReadTo("first");
  Saver().Save();
  Service().GetCurrentSlot(24).Progress->ChapterProgress = "second";
  Saver().MarkCurrentSlotDirty(24);
  EXPECT_TRUE(Await(Saver().SaveAndConfirm(24, 0)));
  EXPECT_EQ(StoredLine(), "second");

  ReadTo("third");
  RefuseNext("updateStoryProgress.php");
  EXPECT_FALSE(Await(Saver().SaveAndConfirm(24, 0)));
}

TEST_F(SaveLoadServiceTest, QuittingJoinsARunningPassAndSavesTheRest) {
  ReadTo("first");
  Saver().Save();
  Service().GetCurrentSlot(24).Progress->ChapterProgress = "last";
  Saver().MarkCurrentSlotDirty(24);
  world->Quit();
  EXPECT_EQ(StoredLine(), "last");
  EXPECT_EQ(complaints, "");
}

TEST_F(SaveLoadServiceTest, QuittingGivesUpOnASilentServer) {
  engine::Get<engine::AppInfo>().platform = engine::Platform::Android;
  server->InjectFault({.kind = Fault::Kind::kTimeOut});
  ReadTo("lost");
  world->Quit();
  EXPECT_EQ(complaints, "[SaveLoad] Save on quit timed out.\n");
}

// What the server has not taken survives a kill, and is shown and sent at the next start, in the order it was made.
TEST_F(SaveLoadServiceTest, WhatTheServerDoesNotTakeIsKeptAndSentAfterTheNextStart) {
  struct Refusal {
    const char* name;
    std::function<void()> refuse;
    ServerTrouble told;
  };
  const auto answer = [&](int status, std::string message) {
    server->InjectFault({.kind = Fault::Kind::kError, .path = "update", .reply = std::move(message), .status = status});
  };
  const Refusal refusals[] = {
      {"a refusal", [&] { RefuseAll("update", R"({"Status":0})"); }, ServerTrouble::kBusy},
      {"a full disk", [&] { answer(503, "the server's disk is full: it takes no changes for now"); },
       ServerTrouble::kDiskFull},
      {"a full room", [&] { answer(413, "the server keeps no more progress for this player"); },
       ServerTrouble::kRoomFull},
      {"a dropped request", [&] { server->InjectFault({.kind = Fault::Kind::kRefuse, .path = "update"}); },
       ServerTrouble::kNoAnswer},
      {"no server", [&] { server->Stop(); }, ServerTrouble::kNoAnswer},
  };
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.name);
    int told = 0;
    engine::Get<UnsentProgressNotice>().tell = [&](ServerTrouble why) {
      ++told;
      EXPECT_EQ(why, refusal.told);
    };
    const std::string line = std::string("read during ") + refusal.name;
    Service().GetSlot(1, 0).Progress->ChapterProgress = line;
    Saver().MarkSlotDirty(1, 0);
    ReadTo(line);
    refusal.refuse();
    Await(Saver().Save());
    Await(Saver().Save());
    EXPECT_EQ(told, 1);

    Relaunch();
    server->ClearFaults();
    server->Start();
    Start();
    EXPECT_EQ(Service().GetCurrentSlot(24).Progress->ChapterProgress, line);
    TakeRequests();
    Await(Saver().Save());
    EXPECT_THAT(TakeRequests(), ElementsAre("updateSlot", "updateStoryProgress"));
    EXPECT_EQ(StoredLine(), line);
    EXPECT_FALSE(std::filesystem::exists(folder / kKeptProgressFile));
  }
}

// A full room is no passing refusal: it is told apart, once. A caller that waits for the upload tells its refusal in
// a window of its own, which reads that refusal; the notice would say it a second time, and differently.
TEST_F(SaveLoadServiceTest, AFullRoomIsToldOnceAndAWaitingCallerTellsItsOwnRefusal) {
  std::vector<ServerTrouble> told;
  engine::Get<UnsentProgressNotice>().tell = [&](ServerTrouble why) { told.push_back(why); };
  const auto refuse = [&](int status, std::string message) {
    server->ClearFaults();
    server->InjectFault({.kind = Fault::Kind::kError, .path = "update", .reply = std::move(message), .status = status});
  };
  auto& troubles = engine::Get<ServerTroubles>();

  refuse(503, "the server's disk is full: it takes no changes for now");
  ReadTo("at the chapter's end");
  EXPECT_FALSE(Await(Saver().SaveAndConfirm(24, 0)));
  EXPECT_THAT(told, IsEmpty());
  EXPECT_EQ(troubles.Latest(), ServerTrouble::kDiskFull);

  refuse(413, "the server keeps no more progress for this player");
  ReadTo("read on");
  Await(Saver().Save());
  Await(Saver().Save());
  EXPECT_THAT(told, ElementsAre(ServerTrouble::kRoomFull));
  // No window tells an upload in the background, so none that opens next reads it.
  EXPECT_EQ(troubles.Latest(), ServerTrouble::kDiskFull);

  refuse(503, "the server is busy");
  Await(Saver().Save());
  refuse(413, "the server keeps no more progress for this player");
  Await(Saver().Save());
  EXPECT_THAT(told, ElementsAre(ServerTrouble::kRoomFull, ServerTrouble::kBusy));

  server->ClearFaults();
  EXPECT_TRUE(Await(Saver().SaveAndConfirm(24, 0)));
  EXPECT_EQ(StoredLine(), "read on");
}

// A device that cannot keep it either, as a full one, holds it in memory until one of them takes it.
TEST_F(SaveLoadServiceTest, ProgressThatTheDeviceCannotKeepEitherIsHeldAndSaidOnce) {
  int toldKept = 0;
  int toldUnkept = 0;
  engine::Get<UnsentProgressNotice>().tell = [&](ServerTrouble) { ++toldKept; };
  engine::Get<UnsentProgressNotice>().tellUnkept = [&] { ++toldUnkept; };
  const std::filesystem::path blocker = folder / kKeptProgressFile / "in-the-way";
  std::filesystem::create_directories(blocker);
  ReadTo("held in memory");
  RefuseAll("update", R"({"Status":0})");
  Await(Saver().Save());
  Await(Saver().Save());
  EXPECT_EQ(toldUnkept, 1);
  EXPECT_EQ(toldKept, 0);
  EXPECT_THAT(complaints, HasSubstr("cannot be kept on this device"));

  server->ClearFaults();
  Await(Saver().Save());
  EXPECT_EQ(StoredLine(), "held in memory");
  EXPECT_EQ(toldUnkept, 1);
}

TEST_F(SaveLoadServiceTest, WhatAQuitCannotSendIsKept) {
  server->InjectFault({.kind = Fault::Kind::kTimeOut});
  ReadTo("the last tap");
  world->Quit();
  server->ClearFaults();

  Relaunch();
  Start();
  Await(Saver().Save());
  EXPECT_EQ(StoredLine(), "the last tap");
}

TEST_F(SaveLoadServiceTest, ADamagedKeptFileIsSetAsideForTheServersProgress) {
  ReadTo("stored");
  Await(Saver().Save());
  Relaunch();
  engine::WriteFileAtomically(folder / kKeptProgressFile, R"({"PlayerId":7,"Marks":[{"Queue":)");
  Start();
  EXPECT_EQ(Service().GetCurrentSlot(24).Progress->ChapterProgress, "stored");
  EXPECT_TRUE(std::filesystem::exists(folder / (std::string(kKeptProgressFile) + ".damaged")));
  EXPECT_THAT(complaints, HasSubstr("was set aside"));
}

// Kept progress goes out only over the save that the server held when it was kept.
TEST_F(SaveLoadServiceTest, KeptProgressNeverOverwritesALaterSave) {
  // Another device stores the slot meanwhile.
  KeepOver("stored", "kept here");
  server->Sql(R"(UPDATE slots SET progress = '{"ChapterProgress":"read elsewhere"}')");
  Start();
  Await(Saver().Save());
  ExpectTheLaterSaveStands();

  // The server took it, but its answer was lost.
  SendAndLoseTheAnswer("arrived");
  Relaunch();
  Start();
  TakeRequests();
  Await(Saver().Save());
  EXPECT_THAT(TakeRequests(), IsEmpty());
  EXPECT_EQ(Service().GetCurrentSlot(24).Progress->ChapterProgress, "arrived");
  EXPECT_THAT(NoticesForTheHomeScreen(), IsEmpty());

  // A later save of this device was taken before the game ended.
  ReadTo("refused");
  RefuseAll("update", R"({"Status":0})");
  Await(Saver().Save());
  server->ClearFaults();
  ReadTo("taken later");
  Await(Saver().Save());
  Relaunch();
  Start();
  TakeRequests();
  Await(Saver().Save());
  EXPECT_THAT(TakeRequests(), IsEmpty());
  EXPECT_EQ(StoredLine(), "taken later");
  EXPECT_THAT(NoticesForTheHomeScreen(), IsEmpty());
}

// What the device kept of one story goes out whole or not at all; another story's goes out all the same.
// While the game runs, what a failed upload held back is judged as kept progress is at the start.
TEST_F(SaveLoadServiceTest, HeldProgressGoesOutOnlyOverTheSaveThatItWasMadeFrom) {
  std::vector<int> givenWay;
  Saver().LaterSaveStands.Add([&](int storyId, bool& /*isTold*/) { givenWay.push_back(storyId); });
  ReadTo("stored");
  Await(Saver().Save());
  ReadTo("held");
  RefuseAll("update", R"({"Status":0})");
  Await(Saver().Save());
  server->ClearFaults();
  // Another device stores the slot meanwhile.
  server->Sql(R"(UPDATE slots SET progress = '{"ChapterProgress":"read elsewhere"}')");
  TakeRequests();
  Await(Saver().Save());
  EXPECT_THAT(TakeRequests(), ElementsAre("loadStoryProgress"));
  EXPECT_THAT(givenWay, ElementsAre(24));
  ExpectTheLaterSaveStands();

  // A save that got no answer arrived all the same; what was read on over it is this device's own.
  SendAndLoseTheAnswer("arrived");
  ReadTo("read on");
  RefuseAll("update", R"({"Status":0})");
  Await(Saver().Save());
  server->ClearFaults();
  Await(Saver().Save());
  EXPECT_EQ(StoredLine(), "read on");
  EXPECT_THAT(givenWay, ElementsAre(24));

  // The server's copy cannot be fetched either: nothing goes out, and it is tried again with the next pass.
  ReadTo("offline");
  RefuseAll("update", R"({"Status":0})");
  Await(Saver().Save());
  server->Stop();
  Await(Saver().Save());
  server->Start();
  server->ClearFaults();
  TakeRequests();
  Await(Saver().Save());
  EXPECT_THAT(TakeRequests(), ElementsAre("loadStoryProgress", "updateStoryProgress"));
  EXPECT_EQ(StoredLine(), "offline");
}

TEST_F(SaveLoadServiceTest, TheKeptRecordsOfOneStoryAreJudgedTogether) {
  const std::string slotElsewhere =
      R"(UPDATE slots SET progress = '{"ChapterProgress":"read elsewhere"}' WHERE story_id = 24)";
  struct Case {
    const char* name;
    std::function<void()> keep;
    std::string overtake;
  };
  const Case cases[] = {
      {"a free coat, and the slot's progress with the story",
       [&] {
         Service().SetBuyedClothes(24, 0, 5);
         Saver().MarkStoryDirty(24);
         ReadTo("kept here");
       },
       slotElsewhere},
      {"a prize in the story's record and the slot",
       [&] {
         Service().GetStoryDataInfo(24).Data->AddRouletteNPCs(2, true);
         Saver().MarkStoryDirty(24);
         Service().GetCurrentSlot(24).Progress->ChapterProgress = "kept here";
         Saver().MarkCurrentSlotDirty(24);
       },
       slotElsewhere},
      {"the slot's progress, with a story record stored elsewhere", [&] { ReadTo("kept here"); },
       R"(UPDATE stories SET data = '{"PaidChoices":[7]}' WHERE story_id = 24)"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    ReadTo("stored");
    Await(Saver().Save());
    RefuseAll("update", R"({"Status":0})");
    test.keep();
    Service().GetSlot(1, 0).Progress->ChapterProgress = test.name;
    Saver().MarkSlotDirty(1, 0);
    Await(Saver().Save());
    server->ClearFaults();

    Relaunch();
    server->Sql(test.overtake);
    const std::string storedStory = Stored("SELECT data FROM stories WHERE story_id = 24");
    const std::string storedLine = StoredLine();
    Start();
    Await(Saver().Save());
    EXPECT_EQ(Stored("SELECT data FROM stories WHERE story_id = 24"), storedStory);
    EXPECT_EQ(StoredLine(), storedLine);
    EXPECT_EQ(Stored("SELECT progress ->> 'ChapterProgress' FROM slots WHERE story_id = 1"), test.name);
    EXPECT_THAT(NoticesForTheHomeScreen(), ElementsAre("KeptProgressOvertakenText"));
    EXPECT_FALSE(std::filesystem::exists(folder / kKeptProgressFile));
  }
}

/// A story state that stands at `place` of a passage, with that many visits in its history.
std::string StoryState(int visits, int place, std::string_view passage = "knot.0") {
  const std::string frame = fmt::format(R"({{"cPath":"{}","idx":{}}})", passage, place);
  return fmt::format(R"({{"flows":{{"DEFAULT_FLOW":{{"callstack":{{"threads":[{{"callstack":[{}]}}]}}}}}},)"
                     R"("currentFlowName":"DEFAULT_FLOW","visitCounts":{{"knot":1,"narrate":{}}}}})",
                     frame, visits - 1);
}

// Reading kept over a save gives way only to another save that read further than that one: a save that another
// device made by opening the story, or one that holds less, overtakes nothing.
TEST_F(SaveLoadServiceTest, KeptReadingGivesWayOnlyToASaveThatReadFurther) {
  struct Case {
    const char* name;
    std::string elsewhere;
    int chapter = 2;
    bool laterStands = false;
    /// The kept file is as older versions wrote it, without the reading of the save it was made over.
    bool isOldFile = false;
  };
  const std::string changedState =
      R"({"flows":{"DEFAULT_FLOW":{"callstack":{"threads":[{"callstack":[{"cPath":"knot.0","idx":10}]}]}}},)"
      R"("currentFlowName":"DEFAULT_FLOW","variablesState":{"seen":true},"visitCounts":{"narrate":4,"knot":1}})";
  const Case cases[] = {
      {"the same place, with a changed state", changedState},
      {"fewer visits", StoryState(3, 30)},
      {"an earlier place of the passage", StoryState(5, 4)},
      {"another passage with as many visits", StoryState(5, 30, "knot.1")},
      {"an earlier chapter", StoryState(9, 10), 1},
      {"more visits", StoryState(6, 4), 2, true},
      {"further on in the passage", StoryState(5, 11), 2, true},
      {"a later chapter", StoryState(2, 0), 3, true},
      {"a state without a history", R"({"variablesState":{}})", 2, true},
      {"a kept file of an older version", changedState, 2, true, true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    server->Sql("DELETE FROM slots WHERE story_id = 24");
    Service().GetCurrentSlot(24).Chapter = 2;
    KeepOver(StoryState(5, 10), StoryState(8, 20));
    if (test.isOldFile) {
      std::string kept = *engine::ReadFile(folder / kKeptProgressFile);
      const size_t reading = kept.find(R"(,"SlotBaseReading":)");
      ASSERT_NE(reading, std::string::npos);
      kept.erase(reading, kept.find('}', reading) + 1 - reading);
      engine::WriteFileAtomically(folder / kKeptProgressFile, kept);
    }
    server->Sql(
        fmt::format("UPDATE slots SET chapter = {}, progress = json_set(progress, '$.ChapterProgress', '{}') "
                    "WHERE story_id = 24",
                    test.chapter, test.elsewhere));
    Start();
    Await(Saver().Save());
    EXPECT_EQ(StoredLine(), test.laterStands ? test.elsewhere : StoryState(8, 20));
    if (test.laterStands) {
      EXPECT_THAT(NoticesForTheHomeScreen(), ElementsAre("KeptProgressOvertakenText"));
    } else {
      EXPECT_THAT(NoticesForTheHomeScreen(), IsEmpty());
    }
    EXPECT_FALSE(std::filesystem::exists(folder / kKeptProgressFile));
  }
}

// A kept file that cannot be written anew at the start, as on a full disk, goes all the same once the server has it
// all: a later start finds nothing to send over what the server holds then.
TEST_F(SaveLoadServiceTest, AKeptFileThatTheStartCannotWriteAnewGoesOnceAllIsTaken) {
  KeepOver("stored", "kept");
  {
    const NoRoomBeyond full(std::filesystem::file_size(folder / kKeptProgressFile) / 2);
    Start();
  }
  EXPECT_THAT(complaints, HasSubstr("cannot be kept on this device"));
  Await(Saver().Save());
  EXPECT_EQ(StoredLine(), "kept");
  EXPECT_FALSE(std::filesystem::exists(folder / kKeptProgressFile));

  // The slot goes back to the save that the kept progress was made over, as a replay of the chapter can take it.
  server->Sql(R"(UPDATE slots SET progress = json_set(progress, '$.ChapterProgress', 'stored') WHERE story_id = 24)");
  Relaunch();
  Start();
  Await(Saver().Save());
  EXPECT_EQ(StoredLine(), "stored");
}

}  // namespace
}  // namespace game
