/*
 * Tries the rules of the home screen: whether a story can be played, what is recorded for the
 * chosen one, which page a strip snaps to and how the server's time is read. Availability is
 * worked out once from the progress descriptors and once from the scene catalogue, and both must
 * agree for the same saved slot. The fixture's catalogue and the descriptors filled in by the test
 * therefore have to describe the same released chapters.
 */
#include "../../engine/WorldTest.h"
#include "game/economy/ServerClock.h"
#include "game/home/ForOpisnayaHistory.h"
#include "game/home/StoryAvailability.h"
#include "game/home/homescreen/PagedScroll.h"
#include "game/progress/ProgressService.h"

namespace game {
namespace {

class HomeRulesTest : public engine::WorldTest {
 protected:
  /// One special story of one book, of which two chapters are out in English and one in Russian.
  const engine::Ref<ForOpisnayaHistory> catalogue = Place(R"(
    ForOpisnayaHistory:
      bookLanguage: [Book, Книга]
      chapterLanguage: [Chapter, Глава]
      LevelHistory:
        - ~
        - isSpec: true
          BookHistory: [~, {OpisanieIstrorii: [~, {opisanieGlavi: [one, раз]}, {opisanieGlavi: [two, два]}]}]
      availableChapters: [~, {NotAvailableBook: 1, availableBook: [~, {languageAvailableChapter: [2, 1]}]}]
  )")
                                                        ->Get<ForOpisnayaHistory>();
};

TEST_F(HomeRulesTest, DescriptorsAndCatalogueGiveTheSameAvailability) {
  using enum Availability;
  using enum StoryStatus;
  struct Case {
    int book;
    int chapter;
    StoryStatus status;
    bool isOpened;
    Lang lang;
    Availability expected;
  };
  // COMPLETED outranks the rest: the last slot points at a book that does not exist, in a story
  // not marked as opened, and still gives Completed. New comes from either an unopened story or
  // NOT_STARTED.
  const Case cases[] = {
      {1, 2, IN_PROGRESS, true, Lang::EN, Playable},    {1, 2, IN_PROGRESS, true, Lang::RU, NotReleased},
      {1, 3, IN_PROGRESS, true, Lang::EN, NotReleased}, {2, 1, IN_PROGRESS, true, Lang::EN, NotReleased},
      {1, 1, IN_PROGRESS, false, Lang::EN, New},        {1, 1, NOT_STARTED, true, Lang::EN, New},
      {2, 1, COMPLETED, false, Lang::EN, Completed},
  };
  ProgressService progress;
  progress.StoryDescriptors[1].Books = {{Lang::EN, {{1, 2}}}, {Lang::RU, {{1, 1}}}};
  for (const Case& tried : cases) {
    SCOPED_TRACE(&tried - cases);
    // All cases share one progress object, so each has to set every field that the rule reads.
    progress.GetStoryDataInfo(1).Data->IsOpenedStory = tried.isOpened;
    Slot& slot = progress.GetCurrentSlot(1);
    slot.Book = tried.book;
    slot.Chapter = tried.chapter;
    slot.StoryStatus = tried.status;
    EXPECT_EQ(AvailabilityOf(progress, 1, tried.lang), tried.expected);
    EXPECT_EQ(AvailabilityOf(progress, *catalogue, 1, tried.lang), tried.expected);
  }
  EXPECT_EQ(AvailabilityOf(progress, 2, Lang::EN), NotReleased) << "a story without a descriptor";
}

TEST_F(HomeRulesTest, AReaderPastTheEndGetsTheLastCoverAndDescription) {
  auto& shared = engine::Get<NameSpaceMain>();
  shared.CoverHistoryNames = {{}, {{"first"}}};
  // Book 2 lies past the only book, so the cover and the description fall back to book 1 and its
  // last chapter, while the label keeps the position asked for.
  RecordChosenStory(*catalogue, 1, 2, 1, Lang::EN);
  EXPECT_EQ(shared.coverNow, "first");
  EXPECT_EQ(shared.opisanieNow, "two");
  EXPECT_EQ(shared.bookChapterNow, "Book 2. Chapter 1");
  EXPECT_TRUE(shared.isSpecialStory);
}

TEST_F(HomeRulesTest, AStripSnapsToTheLowerOfTwoEquallyNearPages) {
  // Four pages stand at 0, 1/3, 2/3 and 1. So 0.5 is 1.5 pages along, a tie that goes down to 1,
  // and 0.51 is 1.53 pages along and goes to 2.
  EXPECT_EQ(NearestPage(0.5f, 4), 1);
  EXPECT_EQ(NearestPage(0.51f, 4), 2);
  EXPECT_EQ(NearestPage(1.4f, 4), 3);
  EXPECT_EQ(NearestPage(0.7f, 1), 0);
}

TEST_F(HomeRulesTest, TheServersTimeIsReadMonthFirstAndMustExist) {
  EXPECT_EQ(TimeUtils::ToUtc(ParseServerTime(" 02:03:2027: 23:59:01\r\n")),
            (TimeUtils::DateTime{2027, 2, 3, 23, 59, 1}));
  // Nothing at all, a date without a time, the 30th of February and letters for numbers.
  for (const char* reply : {"", "02:03:2027", "02:30:2027:0:0:0", "a:b:c:d:e:f"}) {
    EXPECT_THROW(ParseServerTime(reply), std::invalid_argument) << reply;
  }
}

}  // namespace
}  // namespace game
