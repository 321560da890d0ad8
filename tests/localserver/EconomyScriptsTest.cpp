#include "tests/localserver/ServerFixture.h"

namespace localserver {
namespace {

constexpr int kDay = 24 * 60 * 60;

class EconomyScripts : public ServerFixture {
 protected:
  std::string Balances() const { return Ask("LoadBriliantiKey", phone.With()); }

  Phone phone = Register("a");
};

TEST_F(EconomyScripts, ARepeatedPushIsBookedOnceAndADebtIsRefused) {
  for (int send = 0; send < 2; ++send) {
    EXPECT_EQ(Ask("PukupkaBriliantyOur2", phone.With({{"bril", "150"}, {"Valuebril", "-50"}})), "true#####0");
  }
  EXPECT_EQ(Ask("PokupkaKlucheyOur", phone.With({{"Kluchi", "-1"}, {"ValueKluchi", "-3"}})), "false4#####0");
  EXPECT_EQ(Balances(), "150+2+0");
}

TEST_F(EconomyScripts, ASpecialStoryIsChargedOnceAndOnlyWhenCovered) {
  EXPECT_EQ(Ask("BuyPromoCodeForEmeralds", phone.With()), "false");
  server->Sql("UPDATE players SET emeralds = 600");
  for (int send = 0; send < 2; ++send) EXPECT_EQ(Ask("BuyPromoCodeForEmeralds", phone.With()), "trueestAdd");

  EXPECT_EQ(Balances(), "300+2+0");
  EXPECT_EQ(Ask("LoadPromoCode", {{"id", phone.id}}), "trueest");
  EXPECT_EQ(Ask("LoadPromoCodeStory15", {{"id", phone.id}}), "false");
}

TEST_F(EconomyScripts, TheDailyRewardComesOnceADayAndStartsOverAfterAGapOrTheLastDay) {
  const auto status = [&] { return Ask("GetDailyRewardStatus", phone.With()); };
  EXPECT_EQ(Post("testBase/TestTime/TestTimeNew.php", {}).body, "01:15:2027:12:00:00");
  EXPECT_EQ(Ask("EveryDayAward", phone.With()), "1-1-205-2");
  EXPECT_EQ(Ask("EveryDayAward", phone.With()), "false");

  now += kDay / 2 - 1;
  EXPECT_EQ(status(), "0-1");
  ++now;
  for (int day = 2; day <= 7; ++day, now += kDay) {
    EXPECT_EQ(status(), "1-" + std::to_string(day));
    Ask("EveryDayAward", phone.With());
  }
  EXPECT_EQ(Ask("EveryDayAward", phone.With()), "1-1-310-11");
  now += 2 * kDay + kDay / 2;
  EXPECT_EQ(status(), "1-1");
}

TEST_F(EconomyScripts, AClaimJustAfterMidnightBooksTheDayThatWasOffered) {
  const auto day = [](const std::string& reply) { return reply.substr(0, reply.find('-', 2)); };
  Phone late = Register("late");
  for (const Phone* player : {&phone, &late}) Ask("EveryDayAward", player->With());
  // The next day at 23:59:30 both are offered day 2, and they tap claim after midnight.
  now += kDay + kDay / 2 - 30;
  EXPECT_EQ(Ask("GetDailyRewardStatus", phone.With()), "1-2");
  now += 40;
  EXPECT_EQ(day(Ask("EveryDayAward", phone.With())), "1-2");
  EXPECT_EQ(Ask("GetDailyRewardStatus", phone.With()), "1-3");

  // Past the grace, the day before is missed.
  now += 290;  // 00:05:00
  EXPECT_EQ(Ask("GetDailyRewardStatus", late.With()), "1-1");
  EXPECT_EQ(day(Ask("EveryDayAward", late.With())), "1-1");
}

TEST_F(EconomyScripts, APromoCountsDownAndEnds) {
  server->Sql("DELETE FROM promos");
  EXPECT_EQ(Ask("LoadPromoWithData"), "false");
  server->Sql("INSERT INTO promos (id, starts_at, ends_at) VALUES (4, 0, ?)", {std::to_string(kNoon + kDay + 61)});
  EXPECT_EQ(Ask("LoadPromoWithData"), "4+0+24:01:01");
  now += 2 * kDay;
  EXPECT_EQ(Ask("LoadPromoWithData"), "4+1+00:00:00");
}

TEST_F(EconomyScripts, OwnedAvatarsAreNeverTakenAway) {
  const auto save = [&](const char* flags) { return Ask("PhpSaveAvatars", phone.With({{"buyedAvatars", flags}})); };
  EXPECT_EQ(Ask("PhpSaveLoadPlayerAvatarsCovers", {{"UserId", phone.id}}), "1-1");
  save("1-0-1-0");
  save("1-1-0");
  EXPECT_EQ(save("1####1"), "false2");
  EXPECT_EQ(Ask("PhpSaveLoadPlayerAvatarsCovers", {{"UserId", phone.id}}), "1-1-1-0####1");
}

}  // namespace
}  // namespace localserver
