#include "tests/localserver/ServerFixture.h"

namespace localserver {
namespace {

class ProgressScripts : public ServerFixture {
 protected:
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
  std::string Load(const std::string& pointer) const {
    return Member(Ask("progress/loadProgress", phone.With()), pointer);
  }

  Phone phone = Register("a");
};

TEST_F(ProgressScripts, ProgressAndBalancesOutliveARestart) {
  EXPECT_EQ(Load("/Slots"), "[]");
  const std::string progress = R"(it's "a=b&c" + 100% Ёж)" + std::string(100'000, 'x');
  Ask("progress/changeSlotName", phone.With({{"storyId", "24"}, {"slotId", "1"}, {"name", "'); --"}}));
  EXPECT_EQ(Member(Ask("progress/updateStoryProgress", Slot("2", "7", progress)), "/Slot/Chapter"), "7");
  Ask("ZamenitDannnieour", phone.With({{"bril", "170"}, {"Kluchi", "1"}}));

  Reopen();

  EXPECT_EQ(Ask("LoadAllZnacheniya", {{"OurId", "a"}}), phone.id + "##0#170#1#0-0");
  EXPECT_EQ(Load("/Slots/0/ProgressJson"), progress);
  EXPECT_EQ(Load("/Slots/0/Name"), "'); --");
  EXPECT_EQ(Load("/StoryInfos"), R"([{"ActiveSlot":1,"DataJson":"data","StoryId":24}])");
}

TEST_F(ProgressScripts, AnotherDeviceIsRefused) {
  Fields fields = Slot("1", "1");
  fields["OurId"] = Register("b").device;
  for (const char* script : {"progress/loadProgress", "progress/getSlot", "progress/updateSlot", "progress/resetSlot",
                             "progress/migrate", "LoadJsonTwo", "LoadBriliantiKey", "ZamenitDannnieour",
                             "PokupkaKlucheyOur", "EveryDayAward", "BuyPromoCodeForEmeralds", "VstavitEmail",
                             "ZamenitDelemailoldPhone", "AllObnulitoldtelefonUps", "LoadBlockAccount"}) {
    EXPECT_EQ(ErrorOf(script, fields), 106) << script;
  }
}

TEST_F(ProgressScripts, AFailedRequestUndoesItsEarlierWrites) {
  EXPECT_EQ(ErrorOf("progress/updateStoryProgress", Slot("two", "1")), 201);
  EXPECT_EQ(Load("/StoryInfos"), "[]");
}

TEST_F(ProgressScripts, AnUnknownSlotIsFreshAndOnlyAvailableSlotsBecomeActive) {
  const auto activate = [&](const char* slot) {
    return Ask("progress/changeActiveSlot", phone.With({{"storyId", "24"}, {"newActiveSlot", slot}}));
  };
  EXPECT_EQ(Member(Ask("progress/getSlot", Slot("", "")), "/Slot"),
            R"({"Book":1,"Chapter":1,"Name":"","ProgressJson":"{}","SlotId":1,"StoryId":24,"StoryStatus":0})");
  EXPECT_EQ(Member(activate("2"), "/Slot/SlotId"), "2");
  EXPECT_EQ(Member(activate("3"), "/Status"), "0");
  EXPECT_EQ(Load("/StoryInfos/0/ActiveSlot"), "2");
}

TEST_F(ProgressScripts, ReplaysReturnTheirCheckpointUntilTheSlotIsReset) {
  Ask("progress/saveStartBook", Slot("2", "1", "book"));
  Ask("progress/saveStartChapter", Slot("2", "1", "first"));
  Ask("progress/saveStartChapter", Slot("2", "3", "third"));
  Ask("progress/updateSlot", Slot("2", "3", "later"));

  EXPECT_EQ(Member(Ask("progress/replayChapter", Slot("2", "2")), "/Status"), "0");
  EXPECT_EQ(Load("/Slots/0/ProgressJson"), "later");
  EXPECT_EQ(Member(Ask("progress/replayChapter", Slot("2", "3")), "/Slot/ProgressJson"), "third");
  EXPECT_EQ(Member(Ask("progress/replayBook", Slot("2", "1")), "/Slot/ProgressJson"), "book");
  EXPECT_EQ(Load("/Slots/0/Chapter"), "1");

  EXPECT_EQ(Member(Ask("progress/resetSlot", Slot("", "")), "/Slot/Book"), "1");
  EXPECT_EQ(Member(Ask("progress/replayBook", Slot("2", "1")), "/Status"), "0");
}

TEST_F(ProgressScripts, AMigrationIsStoredWholeAndOnce) {
  server->Sql("INSERT INTO old_saves (player_id, document) VALUES (?, 'old')", {phone.id});
  const std::string head = R"({"Stories":{},"Slots":[{"SlotId":1,"StoryId":24,"Book":2,"Chapter":7,"StoryStatus":1,)"
                           R"("ProgressJson":"migrated"}],"SlotsOnStartChapter":[],"SlotsOnStartBook":)";

  EXPECT_EQ(ErrorOf("progress/migrate", phone.With({{"migration", head + "[{}]}"}})), 201);
  std::string tooMany = "[";
  for (int checkpoint = 0; checkpoint < 2'000; ++checkpoint) {
    tooMany += R"({"SlotId":1,"StoryId":24,"Book":1,"Chapter":1,"StoryStatus":1,"ProgressJson":""},)";
  }
  tooMany.back() = ']';
  EXPECT_EQ(ErrorOf("progress/migrate", phone.With({{"migration", head + tooMany + "}"}})), 201);
  EXPECT_EQ(Load("/Slots"), "[]");
  EXPECT_EQ(Load("/OldProgress"), "old");

  Ask("progress/migrate", phone.With({{"migration", head + "[]}"}}));
  EXPECT_EQ(Load("/ShouldMigrate"), "false");
  Ask("progress/updateSlot", Slot("2", "8", "newer"));
  Ask("progress/migrate", phone.With({{"migration", head + "[]}"}}));
  EXPECT_EQ(Load("/Slots/0/ProgressJson"), "newer");

  Ask("progress/resetMigrationFlag", phone.With());
  EXPECT_EQ(Load("/ShouldMigrate"), "true");
}

}  // namespace
}  // namespace localserver
