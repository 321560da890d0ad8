/*
 * Plays one registered phone against the wheel's scripts and compares the literal bodies they
 * answer. Spin posts the counters and then the spin; Wheel posts to a single script, with the
 * phone's own fields added. Tests pass time by adding to now, and follow a change of
 * minFreeDiskBytes with Reopen.
 */
#include "ServerFixture.h"

namespace localserver {
namespace {

class WheelScripts : public ServerFixture {
 protected:
  std::string Wheel(const std::string& script, const Fields& fields) const {
    return Post("VeskaPhp/" + script + ".php", phone.With(fields)).body;
  }

  /// As the client does it, with the counters read first.
  std::string Spin(const std::string& price, Fields fields = {}) const {
    // Keys that the caller gave are kept, since insert does not overwrite: a test's Reklama of 1
    // wins over the 0 here.
    fields.insert({{"Price", price},
                   {"Reklama", "0"},
                   {"CurrentSpinCount", "0"},
                   {"GarantSpinCount", "70"},
                   {"GarantSpinCount2", "150"},
                   {"WinCountSlot8", "0:0:0"},
                   {"WinCountSlot9", "0:0"}});
    Wheel("PostSpinCountNew", fields);
    return Wheel("SpinFortuneWheel", fields);
  }

  const Phone phone = Register("phone");
};

TEST_F(WheelScripts, NeitherAWrongPriceNorAnEarlyResetGivesAFreeSpin) {
  EXPECT_TRUE(Spin("0").starts_with("True@"));
  EXPECT_EQ(Spin("0", {{"Reklama", "1"}}), "false5");
  EXPECT_TRUE(Spin("20", {{"Reklama", "1"}}).starts_with("True@"));
  Wheel("ResetSpinCountFromTimer100424", {});
  EXPECT_EQ(Spin("0"), "false5");

  // 57599 seconds, one short of the sixteen hours; the second added below completes them.
  now += 16 * 3600 - 1;
  EXPECT_EQ(Spin("0"), "false5");
  now += 1;
  // The counters sent here are 1 and 2, yet the answer still carries 70 and 150.
  EXPECT_TRUE(Wheel("PostSpinCountNew", {{"GarantSpinCount", "1"}, {"GarantSpinCount2", "2"}})
                  .ends_with("70;150;1+0:0:0;0:0+true"));
  EXPECT_TRUE(Spin("0").starts_with("True@"));
}

TEST_F(WheelScripts, TheRecordOfPrizesOnlyGrowsAndBelongsToItsPlayer) {
  const auto store = [&](const char* flags) {
    return Wheel("RestoredSuperPrize280425", {{"GetOrSet", "1"}, {"RestoredString", flags}});
  };
  EXPECT_EQ(store("0-1"), "0-1-0-0-0-0");
  // Flags add up with those stored, so the earlier second flag survives a 0. Eight are sent and
  // six kept: the last two 1s are dropped.
  EXPECT_EQ(store("1-0-0-0-0-0-1-1"), "1-1-0-0-0-0");

  // The player's id with another registration's device.
  const Phone stranger{phone.id, Register("other").device};
  for (const char* script : {"RestoredSuperPrize280425", "SpinFortuneWheel", "ProverkaPromoNew120925"}) {
    EXPECT_EQ(Post(std::string("VeskaPhp/") + script + ".php", stranger.With()).status, 403) << script;
  }
}

TEST_F(WheelScripts, BelowTheDisksFloorAskingReadsTodaysWheelAndStoresNothing) {
  const auto dayStatus = [&] { return Wheel("SetOrGetTimeIsRunnigValue100424", {{"isGet", "1"}}); };
  EXPECT_TRUE(Spin("0").starts_with("True@"));
  Wheel("SetOrGetTimeIsRunnigValue100424", {{"isTimeRunning", "1"}, {"isGet", "0"}});
  EXPECT_EQ(dayStatus(), "1:1");
  now += 24 * 3600;
  const auto wheelsAndStamps = [&] {
    auto rows = server->Sql("SELECT * FROM wheels");
    // The stamp is compared too, so a write that left the wheels' rows as they were would still
    // show.
    rows.push_back(server->Sql("SELECT last FROM write_stamps")[0]);
    return rows;
  };
  const auto stored = wheelsAndStamps();

  // No disk has this much free, so the server is below its floor.
  minFreeDiskBytes = std::numeric_limits<std::uint64_t>::max();
  Reopen();
  EXPECT_EQ(dayStatus(), "0:0") << "a new day's wheel";
  EXPECT_TRUE(Wheel("OpenFortuneWheel", {{"GetOrSet", "0"}, {"RestoredString", ""}, {"isGet", "1"}}).ends_with("@0:0"));
  EXPECT_EQ(Wheel("CreateOrGetDateTimerFortune", {{"isGet", "1"}}), "");
  EXPECT_EQ(wheelsAndStamps(), stored) << "nothing is written";

  // With room again, asking stores the new day, as it always did.
  minFreeDiskBytes = 0;
  Reopen();
  EXPECT_EQ(dayStatus(), "0:0");
  EXPECT_NE(wheelsAndStamps(), stored);
}

}  // namespace
}  // namespace localserver
