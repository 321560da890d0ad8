/*
 * Checks how adverts used up by the player come back with time, first on the plain Regenerator and
 * then on the manager placed in a world. The rules take the time as an argument, so the tests move
 * it by passing other numbers from a fixed start. Taking an advert sets or shortens one deadline,
 * and RegenChainIfDue turns passed deadlines into adverts. Saved stamps the state with both the
 * calendar and the running clock, which ResyncFromClockJumpIfNeeded later compares with new
 * readings. The manager adds the stored preference, the events and the world's clock.
 */
#include "../../engine/TempFolder.h"
#include "../../engine/WorldTest.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/WallClock.h"
#include "game/economy/ads/AdRegenManagerV2.h"

namespace game {
namespace {

using regen::Regenerator;

constexpr std::int64_t T = 1'800'000'000;

// Loading nothing stands for a first run and gives a full allowance with no timer.
Regenerator Fresh(regen::Settings settings = {}) {
  Regenerator regenerator(std::move(settings));
  regenerator.Load(std::nullopt);
  return regenerator;
}

TEST(AdRegen, TakingAdvertsStartsAndShortensTheTimer) {
  Regenerator regenerator = Fresh();
  EXPECT_EQ(regenerator.State().available, 4);
  EXPECT_FALSE(regenerator.IsTimerRunning());

  ASSERT_TRUE(regenerator.TryConsumeAd(T));
  EXPECT_EQ(regenerator.State().available, 3);
  EXPECT_EQ(regenerator.State().nextReadyAtUnix, T + 3600);

  // The wait depends on how many adverts are left: 60 minutes at 3, 45 at 2 and at 1, 30 at 0. A
  // new wait replaces the deadline only when it ends sooner, here T + 600 + 2700 = T + 3300
  // against T + 3600.
  ASSERT_TRUE(regenerator.TryConsumeAd(T + 600));
  EXPECT_EQ(regenerator.State().available, 2);
  EXPECT_EQ(regenerator.State().nextReadyAtUnix, T + 3300) << "45 minutes is less than the 50 left";

  ASSERT_TRUE(regenerator.TryConsumeAd(T + 700));
  EXPECT_EQ(regenerator.State().nextReadyAtUnix, T + 3300) << "45 minutes is more than the 43 left";
  ASSERT_TRUE(regenerator.TryConsumeAd(T + 800));
  EXPECT_FALSE(regenerator.TryConsumeAd(T + 900));
  EXPECT_FALSE(regenerator.HasAd());
  EXPECT_EQ(regenerator.SecondsRemaining(T + 900), 1700) << "30 minutes from the last, less than the 42 left";
}

TEST(AdRegen, ALongAbsenceBringsBackEveryAdvertThatFellDue) {
  Regenerator regenerator = Fresh();
  for (int taken = 0; taken < 4; ++taken) regenerator.TryConsumeAd(T);
  ASSERT_EQ(regenerator.State().nextReadyAtUnix, T + 1800);

  std::vector<int> counts;
  int restored = 0;
  regenerator.availableChanged = [&](int available) { counts.push_back(available); };
  regenerator.fullyRestored = [&] { ++restored; };
  // The first advert fell due at T + 1800 and the next 2700 s after that, exactly now, so both
  // return in one call with an event for each.
  regenerator.RegenChainIfDue(T + 1800 + 2700);
  EXPECT_EQ(counts, (std::vector{1, 2})) << "each wait counts from the deadline before, and one is due at it";
  EXPECT_EQ(regenerator.State().nextReadyAtUnix, T + 1800 + 2700 + 2700);
  EXPECT_TRUE(regenerator.NeedsSaving());

  // The remaining deadlines are T + 7200 and T + 10800. At four the chain stops, clears the
  // deadline and reports the full allowance once.
  regenerator.RegenChainIfDue(T + 100'000);
  EXPECT_EQ(regenerator.State().available, 4);
  EXPECT_EQ(regenerator.State().nextReadyAtUnix, 0);
  EXPECT_EQ(restored, 1);
}

TEST(AdRegen, AStoredStateIsReadClampedOrReplaced) {
  struct Case {
    std::string stored;
    int available;
    std::int64_t nextReady;
  };
  // Text that is broken, empty of fields or of the wrong type gives a full allowance. Counts are
  // clamped to 0 to 4, and a count clamped to 4 also loses its deadline, since nothing is left to
  // wait for. A missing version is accepted.
  const Case cases[] = {
      {"{", 4, 0},
      {"{}", 4, 0},
      {"[1]", 4, 0},
      {R"({"available": "two"})", 4, 0},
      {R"({"version":2,"available":1,"nextReadyAtUnix":5})", 1, 5},
      {R"({"available":9,"nextReadyAtUnix":5})", 4, 0},
      {R"({"available":-3,"nextReadyAtUnix":5})", 0, 5},
  };
  for (const Case& tried : cases) {
    SCOPED_TRACE(tried.stored);
    Regenerator regenerator({});
    regenerator.Load(tried.stored);
    EXPECT_EQ(regenerator.State().available, tried.available);
    EXPECT_EQ(regenerator.State().nextReadyAtUnix, tried.nextReady);
  }

  Regenerator regenerator({});
  regenerator.Load(std::nullopt);
  const regen::SaveState& saved = regenerator.Saved(T, 2.5);
  EXPECT_EQ(regen::ToJson(saved), R"({"version":2,"available":4,"nextReadyAtUnix":0,"lastUtcWhenSaved":1800000000.0,)"
                                  R"("lastRealtimeWhenSaved":2.5,"maxAdsAtSave":4})");
}

TEST(AdRegen, SettingsThatCannotWorkAreMended) {
  const Regenerator none({.maxAds = 0, .minutesByAvailable = {}});
  EXPECT_EQ(none.Config().maxAds, 1);
  EXPECT_EQ(none.IntervalMinutesForAvailable(0), 60);

  // A table shorter than maxAds is replaced as a whole, so even its valid 10 gives way to 60.
  const Regenerator shortTable({.maxAds = 3, .minutesByAvailable = {10}});
  EXPECT_EQ(shortTable.Config().minutesByAvailable, (std::vector{60, 60, 60}));

  // A wait of 0 minutes counts as 1, and a count outside the table takes the nearest entry: -5
  // reads the first, 9 the last.
  const Regenerator zeros({.maxAds = 2, .minutesByAvailable = {0, 7}});
  EXPECT_EQ(zeros.IntervalMinutesForAvailable(0), 1);
  EXPECT_EQ(zeros.IntervalMinutesForAvailable(-5), 1);
  EXPECT_EQ(zeros.IntervalMinutesForAvailable(9), 7);
  EXPECT_EQ(Regenerator::MinutesToSeconds(0), 60);
}

TEST(AdRegen, ACalendarJumpWithinARunMovesTheDeadlineWithIt) {
  Regenerator regenerator = Fresh();
  regenerator.Saved(T, 10);
  regenerator.TryConsumeAd(T);
  // Saved again after the advert was taken, so the baseline of both clocks goes with a state that
  // has a deadline.
  regenerator.Saved(T, 10);

  // An hour forward on the calendar, a minute of running: the advert still comes back an hour after it was taken.
  regenerator.ResyncFromClockJumpIfNeeded(T + 3660, 70);
  EXPECT_EQ(regenerator.State().nextReadyAtUnix, T + 7200);
  regenerator.Saved(T + 3660, 70);
  regenerator.ResyncFromClockJumpIfNeeded(T + 3720, 130);
  EXPECT_EQ(regenerator.State().nextReadyAtUnix, T + 7200) << "a jump is counted once";

  // The calendar went back 1800 s while 10 s more ran, a jump of -1810 s, and the deadline moves
  // by exactly that.
  regenerator.ResyncFromClockJumpIfNeeded(T + 3720 - 1800, 140);
  EXPECT_EQ(regenerator.State().nextReadyAtUnix, T + 7200 - 1810);

  Regenerator small = Fresh();
  small.TryConsumeAd(T);
  small.Saved(T, 10);
  small.ResyncFromClockJumpIfNeeded(T + 100, 0);
  EXPECT_EQ(small.State().nextReadyAtUnix, T + 3600) << "100 s is within what a clock may drift";
}

TEST(AdRegen, ARestartLaterKeepsTheDeadline) {
  Regenerator first = Fresh();
  first.TryConsumeAd(T);
  const std::string stored = regen::ToJson(first.Saved(T, 600));

  Regenerator second({});
  second.Load(stored);
  // The running clock reads 1 after 600, so it has started over and cannot be compared. Taken as a
  // jump, 600 s of calendar against -599 s of running would push the deadline 1199 s away.
  second.ResyncFromClockJumpIfNeeded(T + 600, 1);
  EXPECT_EQ(second.State().nextReadyAtUnix, T + 3600);
}

TEST(AdRegen, TheTestAllowanceCountsItsStepsFromTheLastAdvert) {
  struct Case {
    int stored;
    std::int64_t elapsed;
    int count;
    std::int64_t next;
  };
  // Times are seconds after the last advert. A stored 1 is not yet due at 1799 of 1800 s, while -2
  // and 9 are clamped to 0 and 4. A next time of 0 marks a full allowance, whose recovery time is
  // not checked.
  const Case cases[] = {
      {0, 0, 0, 1800},    {0, 1800, 1, 3600}, {1, 1799, 1, 1800}, {2, 2400, 3, 5100},
      {3, 100'000, 4, 0}, {4, 0, 4, 0},       {-2, 0, 0, 1800},   {9, 0, 4, 0},
  };
  for (const Case& tried : cases) {
    SCOPED_TRACE(&tried - cases);
    regen::TestAllowance allowance{.lastAdTime = T};
    allowance.Actualise(tried.stored, T + tried.elapsed);
    EXPECT_EQ(allowance.adRemainingCount, tried.count);
    if (tried.next > 0) EXPECT_EQ(allowance.nextRecoveryTime, T + tried.next);
  }
}

class AdRegenManagerTest : public engine::WorldTest {
 protected:
  // The data folder and the clock are set before a test places the manager, which reads and writes
  // the preferences at once.
  AdRegenManagerTest() {
    engine::Get<engine::AppInfo>().dataFolder = dataFolder.path;
    engine::Get<engine::WallClock>().Set(std::chrono::system_clock::from_time_t(T));
  }

  engine::TempFolder dataFolder;
};

TEST_F(AdRegenManagerTest, TheFirstRunStoresAFullAllowanceAndAnAdvertComesBackOnTime) {
  // Taking one of four leaves three, and entry 3 of the table is 1 minute, hence the 60 s below.
  const auto manager = Place("AdRegenManagerV2: {minutesByAvailable: [2, 2, 2, 1]}")->Get<AdRegenManagerV2>();
  const auto stored = regen::ParseSaveState(engine::Prefs().GetString(regen::kDefaultSaveKey));
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->available, 4);

  std::vector<int> counts;
  manager->OnAvailableChanged.Add([&](int available) { counts.push_back(available); });
  ASSERT_TRUE(manager->TryConsumeAd());
  EXPECT_EQ(manager->GetTimeRemaining(), 60s);
  // The new count is already stored, before the world has taken a step.
  EXPECT_EQ(regen::ParseSaveState(engine::Prefs().GetString(regen::kDefaultSaveKey))->available, 3);

  world.RunFor(61s);
  EXPECT_EQ(manager->AvailableCount(), 4);
  EXPECT_FALSE(manager->IsTimerRunning());
  EXPECT_EQ(counts, (std::vector{4, 3, 4})) << "taking one first confirms the full allowance";
}

}  // namespace
}  // namespace game
