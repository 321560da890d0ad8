/*
 * Takes a player's old save through the whole migration: a test writes a document into the local
 * server's old_saves table, loads as the game does at its start, then reads the result from the
 * services, the tables and the list of scripts asked. The expected values lean on the numbering of
 * BuildOldSave, so the two must change together. Some tests also break a reply partway and check
 * that a later load finishes the work. The OldSaveText tests at the end call the text readers
 * directly, without a server.
 */
#include <gmock/gmock.h>

#include "engine/base/Strings.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Files.h"
#include "game/core/JsonUtils.h"
#include "game/progress/migration/MenuFileJsonTwo.h"
#include "game/progress/migration/MigrationService.h"
#include "game/progress/migration/OldSaveText.h"
#include "tests/game/progress/OldSaveBuilder.h"
#include "tests/game/progress/ProgressFixture.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

/// "faces hairs clothes jewellery accessories", each as its indexes run together or "-".
std::string Items(HeroOutfits outfits, int wardrobe) {
  std::vector<std::string> kinds;
  for (const OutfitType kind : kOutfitTypes) {
    const std::vector<int> indexes = outfits.Wardrobes.at(wardrobe).Indexes(kind);
    // Several indexes and one long index look alike here: "012" is 0, 1 and 2, but "143" may be
    // one item or three, so a test with large indexes needs a check on the list as well.
    kinds.push_back(indexes.empty() ? "-" : fmt::format("{}", fmt::join(indexes, "")));
  }
  return engine::Join(kinds, " ");
}

std::string Worn(const Slot& slot, int wardrobe) {
  return JsonUtils::ToJson(slot.Progress->CurrentOutfit.Wardrobes.at(wardrobe));
}

std::string OutfitJson(int face, int eyes, const std::string& moment, bool hasAccessory = true) {
  Outfit outfit{face, "face " + moment, eyes, "hair " + moment, "clothes " + moment, "jewelry " + moment};
  if (hasAccessory) outfit.Accessories = "accessory " + moment;
  return JsonUtils::ToJson(outfit);
}

class MigrationTest : public ProgressFixture {
 protected:
  // REPLACE drops the player's former row, so the columns not named here fall back to their
  // defaults. A test that wants migrated or needs_repair set must do so after seeding.
  void Seed(const std::string& document) {
    server->Sql("REPLACE INTO old_saves (player_id, document) VALUES (7, ?)", {document});
  }
  void SeedSlot(int storyId, int slotId, int book, const std::string& inkState) {
    // The values after the name are book, chapter 1, status 2 and progress. The book column and
    // the Ink state are given apart so that a test can make them disagree.
    server->Sql("INSERT INTO slots VALUES (7, ?, ?, 'Mine', ?, 1, 2, json_object('ChapterProgress', ?))",
                {std::to_string(storyId), std::to_string(slotId), std::to_string(book), inkState});
  }

  /// As the first scene does it.
  void Load() {
    // Saving stays off until the load is done, so that no autosave pass can upload a half-migrated
    // state.
    Saver().DisableSave();
    const engine::Task<> load = world->Services().Resolve<MigrationService>().LoadAndMigrate();
    world->RunUntil([&] { return load.IsDone(); });
    Saver().EnableSave();
    // Value hands on the exception of a failed load, so it comes last: a test that expects the
    // throw goes on with saving enabled.
    load.Value();
  }

  /// Story 6's hair 140 was a prize of the wheel.
  static nlohmann::json SaveWithWheelPrize() {
    nlohmann::json save = BuildOldSave(OldLayout::kNewer, 6);
    std::vector<int> hairs(144, 0);
    // Hair 143 is an ordinary purchase beside the prize 140, and the last flag of the 144. Only
    // wardrobe 1 of story 6 gets these lists.
    hairs[140] = hairs[143] = 1;
    save["VesInventar"][6]["NumberGarderob"][1]["vseHair"] = {{"KuplenoHair", hairs}, {"DostupnoHair", hairs}};
    return save;
  }
};

TEST_F(MigrationTest, TheNewerLayoutBecomesASlotStoryDataAndCheckpoints) {
  Seed(AsStored(BuildOldSave(OldLayout::kNewer, 2)));
  Load();
  // The new world holds no progress in memory, so what is checked below came back from the server.
  // The single request of the second load shows that a migrated save is not migrated again.
  Relaunch();
  TakeRequests();
  Load();
  EXPECT_THAT(TakeRequests(), ElementsAre("loadProgress"));

  const Slot& slot = Service().GetCurrentSlot(1);
  EXPECT_EQ(Service().Slots.size(), 2U);
  EXPECT_EQ(std::tuple(slot.Book, slot.Chapter, slot.StoryStatus), std::tuple(2, 7, StoryStatus::IN_PROGRESS));
  EXPECT_EQ(slot.Progress->ChapterProgress, InkStateAt(2, 7));
  EXPECT_EQ(slot.Progress->ChapterStatus, ChapterStatus::OPENED);
  EXPECT_EQ(Items(slot.Progress->AvailableHeroOutfits, 1), "2 2 2 2 2");
  EXPECT_EQ(Worn(slot, 1), OutfitJson(2, 2, "now 1"));
  // The save's modesty of 9 is expected to be left out, while stats that the save does not name
  // appear as 0. The shop's empty second dress adds no entry to SelectedClothes.
  EXPECT_THAT(
      slot.ProgressJson(),
      HasSubstr(R"("Stats":{"slava":4,"voinstvennist":0,"mudrost":0,"vepr":0,"raven":-2},)"
                R"("InputName":[{"WhaitInputName":"Рен_100","Number":1,"OldElement":0,"NewElement":0,)"
                R"("InputManyNPC":{"WhatElement":[2,3]}}],"SelectedClothes":{"0":"shop clothes"},)"
                R"("CurrentClothesName":"current","ForcedClothesName":"forced","MiniGameFragmentsData":"1-0-1")"));

  const StoryDataInfo& story = Service().GetStoryDataInfo(1);
  EXPECT_EQ(Items(story.Data->PurchasedHeroOutfits, 1), "1 1 1 1 1");
  EXPECT_THAT(
      story.DataJson(),
      HasSubstr(R"("MaxFinishedBooks":1,"MaxFinishedChapters":6,"CompletedStoryOnce":true,"Achievements":[0,2])"));
  // A flag counts as bought only when it is exactly 1: the rooms [0, 1, 2] give background 1, and
  // the NPC flags [1, -1] give NPC 0. From "3--17-x" the empty and the non-numeric parts are
  // dropped, which leaves 3 and 17.
  EXPECT_THAT(
      story.DataJson(),
      HasSubstr(R"("BackgroundStores":{"Stores":{"0":{"Backgrounds":[1]}}},"NPCStores":{"Stores":{"0":{"NPCs":[0]}}},)"
                R"("RouletteNPCs":{"0":{"IsClaimed":false},"1":{"IsClaimed":true}},"PremiumNPCs":[],)"
                R"("PaidChoices":[3,17],"Cutscenes":[11,19],"IsOpenedStory":true)"));

  Await(Service().ReplayChapter(1, 0));
  // The trailing space tells the chapter's checkpoint from the current state, which is otherwise
  // equal. The replay works on the slot in place, so the reference taken above shows its result.
  EXPECT_EQ(slot.Progress->ChapterProgress, InkStateAt(2, 7) + " ");
  EXPECT_EQ(Items(slot.Progress->AvailableHeroOutfits, 1), "3 3 3 3 3");
  EXPECT_EQ(Worn(slot, 1), OutfitJson(3, 2, "chapter 1"));

  Await(Service().ReplayBook(1, 0, 2));
  EXPECT_EQ(slot.Progress->ChapterProgress, InkStateAt(2, 1));
  EXPECT_EQ(Items(slot.Progress->AvailableHeroOutfits, 1), "5 5 5 5 5");
  EXPECT_EQ(Worn(slot, 1), OutfitJson(5, 0, "book2 1"));
}

TEST_F(MigrationTest, TheOlderLayoutGoesIntoWardrobeZeroOfSlotZero) {
  SeedSlot(1, 2, 1, "kept");
  Seed(AsStored(BuildOldSave(OldLayout::kOlder, 1)));
  Load();

  EXPECT_EQ(Service().GetSlot(1, 2).Progress->ChapterProgress, "kept");
  const Slot& slot = Service().GetSlot(1, 0);
  EXPECT_EQ(slot.Progress->AvailableHeroOutfits.Wardrobes.size(), 1U);
  // Jewellery 0, 1 and 2 are expected although the save flags just 2 as available. Accessories
  // stay empty although the builder writes them in this layout too.
  EXPECT_EQ(Items(slot.Progress->AvailableHeroOutfits, 0), "2 2 2 012 -");
  EXPECT_EQ(Items(Service().GetStoryDataInfo(1).Data->PurchasedHeroOutfits, 0), "1 1 1 1 -");
  EXPECT_EQ(Worn(slot, 0), OutfitJson(2, 0, "now 0", false));

  Await(Service().ReplayChapter(1, 0));
  EXPECT_EQ(Items(slot.Progress->AvailableHeroOutfits, 0), "3 3 3 3 -");
  EXPECT_EQ(Worn(slot, 0), OutfitJson(3, 0, "chapter 0", false));
  Await(Service().ReplayBook(1, 0, 1));
  EXPECT_EQ(Items(slot.Progress->AvailableHeroOutfits, 0), "4 4 4 4 -");
}

TEST_F(MigrationTest, WheelPrizesBecomeGlobalAndASecondMigrationStartsClean) {
  // Seeding again replaces the row, so the second load migrates once more over what the first one
  // stored, and prizes and checkpoints must not pile up.
  for (int migration = 0; migration < 2; ++migration) {
    Seed(AsStored(SaveWithWheelPrize()));
    Load();
  }
  const StoryData& data = *Service().GetStoryDataInfo(6).Data;
  EXPECT_EQ(Items(data.GlobalHeroOutfits, 1), "- 140 - - -");
  EXPECT_EQ(Items(data.PurchasedHeroOutfits, 1), "1 143 1 1 1");
  // Compared as a list, 143 is plainly one index, and the prize 140 is gone from the available
  // hairs.
  EXPECT_THAT(Service().Available(6, 1).Indexes(OutfitType::HAIR), ElementsAre(143));
  // Stories 1 to 6 with a start state for books 1 and 2 each make 12; book 0's state is empty.
  EXPECT_EQ(Service().SlotsOnStartBook.size(), 12U);
}

// A damaged save is kept aside on both sides and counted as migrated with nothing in it, so that the player goes on
// and the next start does not meet it again; while that cannot be told to the server, the start fails.
TEST_F(MigrationTest, ADamagedSaveIsSetAsideAndAFailedUploadStoresNothing) {
  const nlohmann::json sound = BuildOldSave(OldLayout::kNewer, 2);
  const auto without = [&](const char* path) { return AsStored(sound.patch({{{"op", "remove"}, {"path", path}}})); };
  nlohmann::json wrongType = sound;
  wrongType["prohozhdenie"][2]["HistoriSeriyaOne"] = "one";
  const std::filesystem::path copy = engine::Get<engine::AppInfo>().dataFolder / kDamagedOldSaveFile;

  for (const std::string& document : {AsStored(sound).substr(0, 500), without("/prohozhdenie"), without("/KatSceni"),
                                      without("/magazini/2"), without("/prohozhdenie/2/BookOpenseriya/2"),
                                      without("/GarderobNachaloglavis/2/NomerGarderoba/1"), AsStored(wrongType)}) {
    Seed(document);
    server->InjectFault({.kind = Fault::Kind::kRefuse, .path = "migrate.php"});
    EXPECT_THROW(Load(), std::runtime_error);
    // Long enough for an autosave pass, which must not store anything after the failed start.
    world->RunFor(6s);
    server->ClearFaults();
    TakeRequests();
    Load();
    EXPECT_THAT(TakeRequests(), ElementsAre("loadProgress", "migrate", "loadProgress"));
    EXPECT_EQ(Stored("SELECT count(*) FROM slots"), "0");
    EXPECT_EQ(Stored("SELECT document FROM old_saves WHERE migrated"), document);
    EXPECT_EQ(engine::ReadFile(copy), document);
    Load();
    EXPECT_THAT(TakeRequests(), ElementsAre("loadProgress"));
  }

  server->InjectFault({.kind = Fault::Kind::kRefuse, .path = "migrate.php"});
  Seed(AsStored(sound));
  EXPECT_THROW(Load(), std::runtime_error);
  server->ClearFaults();
  server->InjectFault({.kind = Fault::Kind::kGarbage, .path = "migrate.php"});
  EXPECT_THROW(Load(), std::runtime_error);
  world->RunFor(6s);
  EXPECT_EQ(Stored("SELECT count(*) FROM slots"), "0");
  EXPECT_EQ(Stored("SELECT document FROM old_saves WHERE NOT migrated"), AsStored(sound));

  server->ClearFaults();
  Load();
  EXPECT_EQ(Service().GetCurrentSlot(2).Chapter, 7);
}

TEST_F(MigrationTest, TheRepairRebuildsOnlyFirstSlotsThatContradictTheirInk) {
  // Story 1's book column agrees with its Ink state, so this slot stays. In story 6, slot 0 says
  // book 1 against the Ink's 3 and is rebuilt; slot 1 disagrees as well but is not a first slot,
  // and story 7 lies beyond the old save's last story, 6.
  SeedSlot(1, 0, 3, InkStateAt(3, 1));
  SeedSlot(6, 0, 1, InkStateAt(3, 1));
  SeedSlot(6, 1, 1, InkStateAt(3, 1));
  SeedSlot(7, 0, 1, InkStateAt(3, 1));
  Seed(AsStored(SaveWithWheelPrize()));
  server->Sql("UPDATE old_saves SET migrated = 1, needs_repair = 1");
  // The first load fails on these replies, and the second has to take up the repair again.
  server->InjectFault({.kind = Fault::Kind::kGarbage, .path = "update", .times = 2});
  EXPECT_THROW(Load(), std::runtime_error);
  Load();
  Relaunch();
  Load();

  // Only the second entry changes: 1.1 becomes the old save's 2.7, while the name and the status 2
  // stay as they were seeded.
  EXPECT_EQ(Stored("SELECT group_concat(book || '.' || chapter || name || status, ' ') FROM "
                   "(SELECT * FROM slots ORDER BY story_id, slot_id)"),
            "3.1Mine2 2.7Mine2 1.1Mine2 1.1Mine2");
  EXPECT_EQ(Items(Service().GetStoryDataInfo(6).Data->GlobalHeroOutfits, 1), "- 140 - - -");
  EXPECT_EQ(Stored("SELECT count(*) FROM checkpoints"), "3");
  EXPECT_EQ(Await(Service().ReplayBook(6, 0, 2))->Progress->MiniGameFragmentsData, "1-0-1");
  EXPECT_EQ(Stored("SELECT needs_repair FROM old_saves"), "0");
}

// A document that the repair cannot read leaves the migrated slots as they were, is kept aside, and ends the repair on
// the server, so that the player goes on and the next start does not meet it again.
TEST_F(MigrationTest, ARepairOverADamagedSaveKeepsTheSlotsAndEndsTheRepair) {
  const nlohmann::json sound = SaveWithWheelPrize();
  nlohmann::json wrongType = sound;
  wrongType["prohozhdenie"][6]["HistoriSeriyaOne"] = "one";
  const std::string lacksBook = AsStored(sound.patch({{{"op", "remove"}, {"path", "/prohozhdenie/6/BookOpenseriya"}}}));
  const std::filesystem::path copy = engine::Get<engine::AppInfo>().dataFolder / kDamagedOldSaveFile;
  const char* const slots =
      "SELECT group_concat(story_id || '.' || book || '.' || progress, ' ') FROM "
      "(SELECT * FROM slots ORDER BY story_id, slot_id)";

  for (const std::string& document : {AsStored(sound).substr(0, 500), AsStored(wrongType), lacksBook}) {
    server->Sql("DELETE FROM slots");
    // Story 1's first slot is rebuilt before story 6's damage is met.
    SeedSlot(1, 0, 1, InkStateAt(3, 1));
    SeedSlot(6, 0, 1, InkStateAt(3, 1));
    const std::string before = Stored(slots);
    Seed(document);
    server->Sql("UPDATE old_saves SET migrated = 1, needs_repair = 1");
    server->InjectFault({.kind = Fault::Kind::kRefuse, .path = "migrateStartProgress.php"});
    EXPECT_THROW(Load(), std::runtime_error);
    world->RunFor(6s);
    server->ClearFaults();
    TakeRequests();

    Load();
    EXPECT_THAT(TakeRequests(), testing::Contains("migrateStartProgress"));
    EXPECT_EQ(Stored("SELECT needs_repair FROM old_saves"), "0");
    EXPECT_EQ(Stored(slots), before);
    // The rebuilt story 1 must not remain in memory either, or an autosave in the seconds that
    // follow would upload it.
    EXPECT_EQ(Service().GetSlot(1, 0).Book, 1);
    EXPECT_EQ(engine::ReadFile(copy), document);
    world->RunFor(6s);
    EXPECT_EQ(Stored(slots), before);
    Load();
    EXPECT_THAT(TakeRequests(), ElementsAre("loadProgress"));
  }
}

TEST(OldSaveText, StorageDamageIsUndone) {
  const std::pair<std::string, std::string> cases[] = {
      {"{\r\n\t\"KatSceni\":\"a b\"}", "a b"},
      {"{“KatSceni”:“a#nb”}", "a\nb"},
      {R"({"KatSceni":"it##'s"})", "it's"},
      {R"({"KatSceni":"say "hi" now "})", R"(say "hi" now )"},
  };
  for (const auto& [stored, text] : cases) EXPECT_EQ(ParseOldSave(stored).KatSceni, text) << stored;
}

TEST(OldSaveText, CaseAndAbsenceMatter) {
  // The two layouts have members that differ only in the case of a letter, so the reader must not
  // fold case. An absent list fails when it is used, not when the text is parsed, but a quoted
  // number in a list of numbers fails at once.
  const MenuFileJsonTwo save = ParseOldSave(R"({"vesInventar":[],"Unknown":1})");
  EXPECT_EQ(save.vesInventar.Count(), 0);
  EXPECT_THROW(save.VesInventar.Count(), DamagedOldSaveError);
  EXPECT_THROW(ParseOldSave(R"({"numberGardeob":["1"]})"), JsonError);
}

TEST(OldSaveText, BookAndChapterAreFoundInBrokenInkStatesToo) {
  // Each case is state, book, chapter. A name without a colon after it is passed over, 5.5 is cut
  // to 5, and a number too large for an int counts as absent, which gives book 1 but still chapter
  // 8. The million spaces make the search cope with a long text.
  const std::tuple<std::string, int, int> cases[] = {
      {"", 1, 1},
      {R"({"variablesState":{"seria":"5","book":2}})", 2, 5},
      {R"({"variablesState":{"seria":5.5,"book":2}})", 2, 5},
      {R"(["seria", "seria" : 4, "book":3)", 3, 4},
      {R"("book":9 #"book#\"\s: 2 #"seria#":6)", 2, 1},
      {R"("book":99999999999 "seria":8)" + std::string(1'000'000, ' '), 1, 8},
  };
  for (const auto& [state, book, chapter] : cases) {
    const InkPosition position = GetBookAndChapterFromInkProgress(state);
    EXPECT_EQ(std::pair(position.BookOrFirst(), position.ChapterOrFirst()), std::pair(book, chapter))
        << state.substr(0, 60);
  }
}

}  // namespace
}  // namespace game
