/*
 * Plays the jigsaw scripts of a test server from outside, by posting forms and reading the JSON
 * replies, and looks into the database where a reply would not show the effect. Each test starts
 * from the same two puzzles and one registered phone, then moves the server's clock or edits rows
 * to reach the state it needs. What they hold to is mostly money and repeats: a price is charged
 * once, an advert counts once in a cool-down, a reward is paid once, and a refused stranger leaves
 * no progress behind.
 */
#include "ServerFixture.h"

namespace localserver {
namespace {

/// Over real HTTP, as the game sends them: "OurId" for the purchase and the advert, "emei" for the two changes of
/// progress, and a bearer token for the advert alone.
class JigsawScripts : public ServerFixture {
 protected:
  // The member phone is registered before this body runs. The catalogue is replaced so that prices
  // are known: lamp costs 30, or three adverts 90 seconds apart, and pays 15; moon costs 40 and
  // has no adverts.
  JigsawScripts() {
    server->Sql("DELETE FROM jigsaws");
    server->Sql(R"(INSERT INTO jigsaws (id, bundle_id, price, adverts, reward, cooldown) VALUES
                   (1, 'lamp', 30, 3, 15, 90), (2, 'moon', 40, 0, 10, 0))");
  }

  std::string AccessToken(const Phone& caller) const {
    // The device id alone says whose token this is; the caller's player id is not sent.
    return Member(Ask("AllInsertNewPlayerWhitoutemail",
                      {{"OurId", caller.device}, {"accountType", "1"}, {"accountId", caller.device}}),
                  "/TokenPair/AccessToken");
  }

  Answer Jigsaw(const std::string& script, const Phone& caller, const std::string& puzzle,
                const std::string& deviceField = "OurId", Fields headers = {}) const {
    return Post("0211Php/jigsaw/" + script + ".php",
                {{"playerId", caller.id}, {deviceField, caller.device}, {"jigsawId", puzzle}}, std::move(headers));
  }
  std::string Buy(const std::string& puzzle) const { return Jigsaw("buyJigsaw", phone, puzzle).body; }
  Answer Advert(const std::string& puzzle, const std::string& token) const {
    return Jigsaw("showJigsawAd", phone, puzzle, "OurId", {{"Authorization", "Bearer " + token}});
  }
  std::string Complete(const std::string& puzzle) const {
    return Jigsaw("setCompleteJigsaw", phone, puzzle, "emei").body;
  }
  // Read from the table, so that a test can hold a reply's balance against the stored one.
  std::string Emeralds() { return server->Sql("SELECT emeralds FROM players WHERE id = ?", {phone.id})[0][0]; }

  const Phone phone = Register("phone");
};

TEST_F(JigsawScripts, TheCatalogueListsEveryPuzzleAndAProgressRecordIsAlwaysThere) {
  const std::string catalogue = Ask("jigsaw/getJigsaws", {{"playerId", phone.id}});
  EXPECT_EQ(Member(catalogue, "/JigsawsMeta/1/BundleId"), "moon");
  EXPECT_EQ(Member(catalogue, "/JigsawsMeta/0/BrilliantCost"), "30");
  EXPECT_EQ(Member(catalogue, "/JigsawsProgress"), "[]");

  // An untouched puzzle is missing from the list above, yet asking for it by name gives a record
  // at its start and no error.
  const std::string progress = Ask("jigsaw/getJigsawProgress", {{"playerId", phone.id}, {"jigsawId", "lamp"}});
  EXPECT_EQ(Member(progress, "/JigsawId"), "lamp");
  EXPECT_EQ(Member(progress, "/Status"), "0");
  EXPECT_EQ(Member(progress, "/RemainingTime"), "0");
}

TEST_F(JigsawScripts, APurchaseChargesOnceHoweverOftenItIsSent) {
  // Enough for lamp, which leaves 20, and then too little for moon.
  server->Sql("UPDATE players SET emeralds = 50");
  const std::string first = Buy("lamp");
  EXPECT_EQ(Member(first, "/Status"), "1");
  EXPECT_EQ(Member(first, "/Brilliants"), "20");
  EXPECT_EQ(Member(first, "/JigsawProgress/Status"), "1");
  // The whole reply is compared, so a repeat shows the same balance and the same status as the
  // purchase itself.
  for (int repeat = 0; repeat < 8; ++repeat) EXPECT_EQ(Buy("lamp"), first);
  EXPECT_EQ(Emeralds(), "20");

  // The outer Status is the outcome of the request: 1 for bought, 2 for too few emeralds, 0 for an
  // unknown puzzle. The one inside JigsawProgress is the puzzle's own: 0 locked, 1 unlocked, 2
  // finished.
  const std::string refused = Buy("moon");
  EXPECT_EQ(Member(refused, "/Status"), "2");
  EXPECT_EQ(Member(refused, "/JigsawProgress/Status"), "0");
  EXPECT_EQ(Member(Buy("nothing"), "/Status"), "0");
  EXPECT_EQ(Emeralds(), "20");
}

TEST_F(JigsawScripts, AdvertsLowerThePriceAfterEachCoolDownAndTheLastUnlocks) {
  const std::string token = AccessToken(phone);
  const std::string first = Advert("lamp", token).body;
  EXPECT_EQ(Member(first, "/Status"), "0");
  EXPECT_EQ(Member(first, "/JigsawProgress/ShowedAdCount"), "1");
  EXPECT_EQ(Member(first, "/JigsawProgress/RemainingTime"), "90");

  // Within the cool-down a request is a repeat: it counts nothing.
  now += 30;
  const std::string repeat = Advert("lamp", token).body;
  EXPECT_EQ(Member(repeat, "/JigsawProgress/ShowedAdCount"), "1");
  EXPECT_EQ(Member(repeat, "/JigsawProgress/RemainingTime"), "60");

  // Makes 90 seconds since the first advert. That the next one counts shows that the repeat did
  // not start the cool-down again.
  now += 60;
  EXPECT_EQ(Member(Advert("lamp", token).body, "/JigsawProgress/ShowedAdCount"), "2");
  // Exactly what lamp still costs after two of its three adverts.
  server->Sql("UPDATE players SET emeralds = 10");
  EXPECT_EQ(Member(Buy("lamp"), "/Brilliants"), "0");  // 30 less two thirds.
  // Locks the puzzle again but keeps the two adverts seen, so that the next is the third.
  server->Sql("UPDATE jigsaw_progress SET status = 0");

  now += 90;
  const std::string last = Advert("lamp", token).body;
  EXPECT_EQ(Member(last, "/Status"), "1");
  EXPECT_EQ(Member(last, "/JigsawProgress/Status"), "1");
  EXPECT_EQ(Member(Advert("lamp", token).body, "/Status"), "1");  // Its lost reply, sent again.
  EXPECT_EQ(Member(Advert("moon", token).body, "/Status"), "2");  // No adverts unlock it.
}

TEST_F(JigsawScripts, AdvertsBeyondTheCostMakeAPuzzleFreeAndCreditNothing) {
  // Makes the progress row that the next statement changes.
  Advert("lamp", AccessToken(phone));
  // Five adverts of three would take 50 off a price of 30; the price has to stop at 0 instead of
  // paying out 20.
  server->Sql("UPDATE jigsaw_progress SET adverts_seen = 5");
  server->Sql("UPDATE players SET emeralds = 10");
  const std::string bought = Buy("lamp");
  EXPECT_EQ(Member(bought, "/Status"), "1");
  EXPECT_EQ(Member(bought, "/Brilliants"), "10");
  EXPECT_EQ(Emeralds(), "10");
}

TEST_F(JigsawScripts, OnlyThePlayersOwnDeviceAndTokenAreTaken) {
  // The player's id with a device that is registered, but to someone else.
  const Phone stranger{phone.id, Register("other").device};
  EXPECT_EQ(Jigsaw("buyJigsaw", stranger, "lamp").status, 403);
  EXPECT_EQ(Jigsaw("setCompleteJigsaw", stranger, "lamp", "emei").status, 403);
  EXPECT_EQ(Jigsaw("setAvailableJigsaw", stranger, "lamp", "emei").status, 403);
  EXPECT_EQ(Jigsaw("setCompleteJigsaw", phone, "lamp", "OurId").status, 403);  // Its device id is "emei".

  EXPECT_EQ(Advert("lamp", "forged").status, 401);
  // A genuine token of another player gives 403, where a forged one gives 401.
  EXPECT_EQ(Advert("lamp", AccessToken(Register("third"))).status, 403);
  // The player's own token, sent from another device or from none.
  const Fields ownToken = {{"Authorization", "Bearer " + AccessToken(phone)}};
  for (const Phone& caller : {stranger, Phone{phone.id, ""}}) {
    EXPECT_EQ(Member(Jigsaw("showJigsawAd", caller, "lamp", "OurId", ownToken).body, "/Code"), "106") << caller.device;
  }
  EXPECT_EQ(server->Sql("SELECT * FROM jigsaw_progress").size(), 0u);
}

TEST_F(JigsawScripts, ALockedPuzzleCannotBeFinishedAndTheRewardIsPaidOnce) {
  EXPECT_EQ(Member(Complete("lamp"), "/Status"), "2");
  EXPECT_EQ(Member(Jigsaw("setAvailableJigsaw", phone, "lamp", "emei").body, "/Status"), "2");
  EXPECT_EQ(Emeralds(), "200");

  Buy("lamp");
  const std::string finished = Complete("lamp");
  EXPECT_EQ(Member(finished, "/Status"), "0");
  EXPECT_EQ(Member(finished, "/Reward"), "15");
  // 200 at the start, less the price of 30, plus the reward of 15.
  EXPECT_EQ(Member(finished, "/Brilliants"), "185");
  EXPECT_EQ(Complete("lamp"), finished);  // A repeat within the window, nothing paid.

  // Making a finished puzzle available again does not make its reward due again, neither at once
  // nor an hour later.
  EXPECT_EQ(Member(Jigsaw("setAvailableJigsaw", phone, "lamp", "emei").body, "/Status"), "0");
  const std::string replayed = Complete("lamp");
  EXPECT_EQ(Member(replayed, "/Reward"), "0");
  now += 3600;
  EXPECT_EQ(Member(Complete("lamp"), "/Reward"), "0");
  EXPECT_EQ(Emeralds(), "185");
  const std::string progress = Ask("jigsaw/getJigsaws", {{"playerId", phone.id}});
  EXPECT_EQ(Member(progress, "/JigsawsProgress/0/Status"), "2");
  EXPECT_EQ(Member(progress, "/JigsawsProgress/0/Completed"), "true");
}

}  // namespace
}  // namespace localserver
