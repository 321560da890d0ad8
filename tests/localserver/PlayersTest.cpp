/*
 * Checks who may write to a player's record, by posting to the scripts with right, wrong and
 * absent proofs of identity. Two players are registered and one of them signs in. The first test
 * tries combinations of device id and access token on a single script and then lets the token
 * expire; the second sends another player's id to a list of writing scripts and looks at what is
 * stored afterwards.
 */
#include "tests/localserver/ServerFixture.h"

namespace localserver {
namespace {

/// Two players; `mine` has an access token.
class CallerProof : public ServerFixture {
 protected:
  Fields Bearer(const std::string& token) const { return {{"Authorization", "Bearer " + token}}; }
  // A result of 0 means that the write was taken; for a refusal it is the Code in the reply's JSON
  // body.
  int Code(const Fields& fields, const Fields& headers = {}) const {
    const Answer answer = Post("0211Php/ZamenitDannnieour.php", fields, headers);
    return answer.status < 400 ? 0 : std::stoi(Member(answer.body, "/Code"));
  }

  // The order of these members matters, as they are initialized in turn: pair signs in with mine,
  // and access is read from pair.
  Phone mine = Register("my-device");
  Phone theirs = Register("their-device");
  std::string pair = Ask("auth/refreshRefreshingToken", {{"playerId", mine.id}, {"password", mine.device}});
  std::string access = Member(pair, "/AccessToken");
};

TEST_F(CallerProof, AWriteNeedsTheDeviceIdOrTheTokenOfThatPlayer) {
  // Holds no proof of identity, so that each case adds just the one it is about.
  const Fields write = {{"id", mine.id}, {"bril", "5"}, {"Kluchi", "1"}};
  const auto withDevice = [&](const std::string& device) {
    Fields fields = write;
    fields["OurId"] = device;
    return fields;
  };
  struct Case {
    const char* name;
    Fields fields;
    Fields headers;
    int code;
  };
  // Without a token, a wrong, absent or empty device id gives 106. A guessed token gives 101, even
  // beside a wrong device id. A genuine token does not help with another player's id, which is 106
  // again.
  const std::vector<Case> cases = {
      {"own device", withDevice(mine.device), {}, 0},
      {"own token", write, Bearer(access), 0},
      {"another device", withDevice(theirs.device), {}, 106},
      {"no proof", write, {}, 106},
      {"empty device id", withDevice(""), {}, 106},
      {"a guessed token", write, Bearer("guess"), 101},
      {"another device beside a guess", withDevice(theirs.device), Bearer("guess"), 101},
      {"another player's id", theirs.With({{"bril", "5"}, {"Kluchi", "1"}, {"OurId", ""}}), Bearer(access), 106},
  };
  for (const Case& test : cases) EXPECT_EQ(Code(test.fields, test.headers), test.code) << test.name;

  // AccessExpiresIn is a point in time, not a duration. The clock moves one second past it only
  // after the table, whose cases need a token that still holds.
  now = std::stoll(Member(pair, "/AccessExpiresIn")) + 1;
  EXPECT_EQ(Code(write, Bearer(access)), 103) << "an expired token is renewed, not taken";
  EXPECT_EQ(Code(withDevice(mine.device), Bearer(access)), 0) << "the device id still proves it";
}

TEST_F(CallerProof, EveryWritingScriptRefusesAnotherPlayersId) {
  const std::vector<std::pair<std::string, Fields>> writes = {
      {"0211Php/ZamenitDannnieour", {{"bril", "5"}, {"Kluchi", "1"}}},
      {"0211Php/PukupkaBriliantyOur2", {{"bril", "5"}, {"Valuebril", "-195"}}},
      {"0211Php/PokupkaKlucheyOur", {{"Kluchi", "1"}, {"ValueKluchi", "-1"}}},
      {"0211Php/EveryDayAward", {}},
      {"0211Php/BuyPromoCodeForEmeralds", {}},
      {"0211Php/PhpSaveAvatars", {{"buyedAvatars", "1-1"}}},
      {"0211Php/PhpSaveCovers", {{"buyedCover", "1-1"}}},
      {"0211Php/SendLogInfo", {{"logInfo", "written in another's name"}}},
      {"0211Php/VstavitEmail", {{"email", "a@b.c"}, {"Proverkatelefona", "1"}}},
      {"0211Php/AllObnulitoldtelefonUps", {{"bril", "0"}, {"Kluchi", "0"}, {"Proverkatelefona", "0"}}},
      {"0211Php/accountRecovery/GetSetAccountRecovery", {{"email", "a@b.c"}}},
      {"0211Php/progress/updateSlot",
       {{"storyId", "1"},
        {"slotId", "0"},
        {"bookId", "1"},
        {"chapterId", "1"},
        {"storyStatus", "1"},
        {"progress", "{}"}}},
      {"0211Php/progress/resetSlot", {{"storyId", "1"}, {"slotId", "0"}}},
      {"VeskaPhp/PostSpinCountNew", {{"GarantSpinCount", "1"}, {"GarantSpinCount2", "1"}}},
      {"VeskaPhp/UpdateSpinCountNew",
       {{"GarantSpinCount", "1"}, {"GarantSpinCount2", "1"}, {"WinCountSlot8", "1"}, {"WinCountSlot9", "1"}}},
      {"VeskaPhp/PostLastGiftNumber110424", {{"LastGiftNumber", "8"}}},
      {"VeskaPhp/SetOrGetTimeIsRunnigValue100424", {{"isTimeRunning", "1"}, {"isGet", "0"}}},
      {"VeskaPhp/CreateOrGetDateTimerFortune", {{"timerDatePost", "3"}, {"isGet", "0"}}},
      {"VeskaPhp/ResetSpinCountFromTimer100424", {}},
      {"VeskaPhp/RestoredSuperPrize280425", {{"GetOrSet", "1"}, {"RestoredString", "1-1"}}},
      {"VeskaPhp/RestoreStatistic", {{"RestoreString", "1-1"}}},
  };
  for (const auto& [script, extra] : writes) {
    // The empty string stands for a request without any OurId field.
    for (const std::string& device : {mine.device, std::string()}) {
      Fields fields = extra;
      // Scripts differ in the field that names the player, so all three are set to the other
      // player's id.
      for (const char* idField : {"id", "playerId", "UserId"}) fields[idField] = theirs.id;
      if (!device.empty()) fields["OurId"] = device;
      const Answer answer = Post(script + ".php", fields);
      EXPECT_EQ(answer.status, 403) << script << (device.empty() ? " without a device id" : "");
    }
  }
  // The status alone would not show a write made before the refusal, so the log and the other
  // player's balances are looked at too.
  EXPECT_EQ(server->Sql("SELECT count(*) FROM log_lines"), (std::vector<std::vector<std::string>>{{"0"}}));
  EXPECT_EQ(Ask("LoadBriliantiKey", theirs.With()), "200+2+0");
}

}  // namespace
}  // namespace localserver
