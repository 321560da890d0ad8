/*
 * Sends the account scripts the requests of two phones and checks how an account changes hands: by
 * a vouched sign-in, by a mailed token, or not at all. The fixture's constructor gives the older
 * phone an address and a balance that differs from a new player's, so an answer shows whose
 * account it describes. Tests move the clock by adding to now, which decides when assertions,
 * tokens and waiting times run out. Requests are often sent twice, since a repeat must get the
 * same answer without a second effect.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "tests/engine/FilledDisk.h"
#include "tests/localserver/ServerFixture.h"

namespace localserver {
namespace {

constexpr auto kEmail = "wren@example.org";

/// The older phone has linked its address and played; the newer one is a fresh guest.
class AccountScripts : public ServerFixture {
 protected:
  // The phones are declared further down, but their initializers run before this body, so both are
  // registered by now.
  AccountScripts() {
    Ask("VstavitEmail", older.With({{"email", kEmail}, {"Proverkatelefona", "1"}}));
    Ask("ZamenitDannnieour", older.With({{"bril", "77"}, {"Kluchi", "5"}}));
  }

  Fields Takeover() const { return {{"id", older.id}, {"idnewphone", newer.id}, {"OurId", newer.device}}; }
  /// What the account picker sends once the platform has signed the player in with the address.
  Fields SignIn(const Phone& phone, Fields fields) const {
    // The assertion is made for one address, one device and the present time, so it must be
    // created anew after the clock moves on. The fields must hold an email, or at throws.
    fields["idToken"] = server->VouchForSignIn(fields.at("email"), phone.device);
    return phone.With(fields);
  }
  std::string Record(const Phone& phone) const { return Ask("LoadAllZnacheniya", {{"OurId", phone.device}}); }

  std::string MailedToken() const {
    EXPECT_EQ(Ask("accountRecovery/GetSetAccountRecovery", newer.With({{"email", kEmail}})), "true");
    // The letter's name is made of the time and the account's id, so now must not change between
    // the request and this line.
    std::ifstream letter(folder / "data/outbox" / (std::to_string(now) + "-" + older.id + ".eml"));
    std::string lastWord;
    // The token is the last word of the letter, so text added after it would break the tests that
    // use it.
    for (std::string word; letter >> word;) lastWord = word;
    return lastWord;
  }
  std::string Recover(const Phone& phone, const std::string& token) const {
    return Ask("accountRecovery/CheckToken", phone.With({{"token", token}, {"email", kEmail}}));
  }

  Phone older = Register("older-device");
  Phone newer = Register("newer-device");
};

TEST_F(AccountScripts, TakeoverNeedsASignInAndMovesTheAccountIntact) {
  EXPECT_EQ(ErrorOf("LoadAllFromOldNew", Takeover()), 106);
  EXPECT_EQ(Ask("Proverkaemail", newer.With({{"email", "nobody@example.org"}})), "noemail");

  // Knowing the address is not enough, not even on the server's own machine: the sign-in must be vouched for.
  const std::string stale = server->VouchForSignIn(kEmail, newer.device);
  // Six minutes are enough to make the assertion above too old; the ones below are made after the
  // move and are still fresh.
  now += 6 * 60;
  const std::string othersAssertion = server->VouchForSignIn(kEmail, older.device);
  std::string tampered = server->VouchForSignIn(kEmail, newer.device);
  // Swapping between 0 and 1 makes sure that the last character really changes, whatever it was.
  tampered.back() = tampered.back() == '0' ? '1' : '0';
  // Each assertion fails for its own reason: it is empty, made for the other phone, altered in one
  // character, too old, or made up. The account's id is still told each time, but the takeover
  // stays closed.
  for (const std::string& assertion : {std::string(), othersAssertion, tampered, stale, std::string("9999999999.00")}) {
    EXPECT_EQ(Ask("Proverkaemail", newer.With({{"email", kEmail}, {"idToken", assertion}})), older.id);
    EXPECT_EQ(ErrorOf("LoadAllFromOldNew", Takeover()), 106) << assertion;
  }

  // The capital W does not matter: the account is found, and the answers below give the address in
  // lower case.
  EXPECT_EQ(Ask("Proverkaemail", SignIn(newer, {{"email", "Wren@example.org"}})), older.id);
  for (int send = 0; send < 2; ++send) {
    // The second request comes when the account has already moved, and must still be answered in
    // full.
    EXPECT_EQ(Ask("LoadAllFromOldNew", Takeover()), "1%%%%wren@example.org%%%%77%%%%5%%%%1%%%%null");
  }

  EXPECT_EQ(Record(newer), "1#wren@example.org#1#77#5#0-0");
  // The account now belongs to the newer device, so the older one can no longer write to it by its
  // id.
  EXPECT_EQ(ErrorOf("ZamenitDannnieour", older.With({{"bril", "0"}, {"Kluchi", "0"}})), 106);
  // The older phone is left with the 200 and 2 of a new player and without the address.
  EXPECT_EQ(Record(older), "3##2#200#2#0-0");
}

TEST_F(AccountScripts, StartingOverPaysOnlyAPlayerWhoseAccountMovedAway) {
  const Fields reset = older.With({{"bril", "200"}, {"Kluchi", "2"}, {"Proverkatelefona", "0"}});
  EXPECT_EQ(Ask("AllObnulitoldtelefonUps", reset), "no");
  // Sets the state directly instead of playing through a takeover; before it, the same request was
  // answered "no".
  server->Sql("UPDATE players SET state = 2");
  for (int send = 0; send < 2; ++send) EXPECT_EQ(Ask("AllObnulitoldtelefonUps", reset), "yes");
  // The balance is 200 and 2 after two requests, so the repeat has not paid a second time.
  EXPECT_EQ(Record(older), "1##0#200#2#0-0");
}

TEST_F(AccountScripts, AnAddressMovesOnlyAfterASignInWithIt) {
  const Fields link = newer.With({{"email", kEmail}, {"Proverkatelefona", "1"}});
  const Fields unlink = newer.With({{"id", older.id}, {"Proverkatelefona", "0"}});
  EXPECT_EQ(Ask("VstavitEmail", link), "");
  EXPECT_EQ(ErrorOf("ZamenitDelemailoldPhone", unlink), 106);
  // The answer of LoadAllZnacheniya separates its fields with #, so an address containing one
  // would shift all the fields after it.
  EXPECT_EQ(ErrorOf("VstavitEmail", newer.With({{"email", "a#3#9@b"}, {"Proverkatelefona", "1"}})), 201);

  Ask("Proverkaemail", SignIn(newer, {{"email", kEmail}}));
  // The address must leave the older account before the newer one can link it; the same link
  // request failed above.
  Ask("ZamenitDelemailoldPhone", unlink);
  EXPECT_EQ(Ask("VstavitEmail", link), "true");
  // Only the address is gone; the balance of 77 and 5 stays with the older account.
  EXPECT_EQ(Record(older), "1##0#77#5#0-0");
}

TEST_F(AccountScripts, ARecoveryTokenExpiresAndWorksOnce) {
  EXPECT_EQ(Ask("accountRecovery/GetSetAccountRecovery", newer.With({{"email", "x"}})), "inMainDBIsNotFoundEmail");
  const std::string stale = MailedToken();
  EXPECT_EQ(Ask("accountRecovery/GetSetAccountRecovery", newer.With({{"email", kEmail}})), "timeIsNotUp");
  // Sixteen minutes outlast both the token and the wait before another letter, so MailedToken
  // works again below.
  now += 16 * 60;
  EXPECT_EQ(Recover(newer, stale), "tokenIsObsolete");

  const std::string token = MailedToken();
  // The new token has replaced the old one, so the old one is now unknown instead of obsolete.
  EXPECT_EQ(Recover(newer, stale), "playerWithTokenWasNotFound");
  for (int send = 0; send < 2; ++send) {
    // The phone that used the token may repeat its request, for example after a lost answer.
    // Another device gets "tokenIsInput".
    EXPECT_EQ(Recover(newer, token), "1%%%%wren@example.org%%%%77%%%%5%%%%1%%%%0%%%%null");
  }
  EXPECT_EQ(Recover(Register("third"), token), "tokenIsInput");
  EXPECT_EQ(Ask("LoadOnlyId", {{"OurId", newer.device}}), older.id);
}

TEST_F(AccountScripts, TheRecoveryLetterIsInThePlayersLanguage) {
  const std::pair<const char*, const char*> cases[] = {{"ru", "Subject: Ваш аккаунт в Фейблвике"},
                                                       {"en", "Subject: Your Fablewick account"},
                                                       {"", "Subject: Your Fablewick account"}};
  for (const auto& [lang, says] : cases) {
    SCOPED_TRACE(lang);
    // Two minutes get past the wait between letters, and give each letter a file name of its own.
    now += 2 * 60;
    // An older game sends no language.
    Fields fields{{"email", kEmail}};
    if (*lang) fields["lang"] = lang;
    EXPECT_EQ(Ask("accountRecovery/GetSetAccountRecovery", newer.With(fields)), "true");
    std::ifstream file(folder / "data/outbox" / (std::to_string(now) + "-" + older.id + ".eml"));
    const std::string letter((std::istreambuf_iterator<char>(file)), {});
    EXPECT_THAT(letter, testing::HasSubstr(says));
    EXPECT_THAT(letter, testing::HasSubstr("charset=UTF-8"));
  }
}

TEST_F(AccountScripts, ARecoveryAskThatIsRefusedSendsNoLetter) {
  const auto lettersIn = [&](const char* name) {
    // With an error code, a folder that does not exist gives an end iterator and so counts as 0
    // instead of throwing.
    std::error_code missing;
    return std::distance(std::filesystem::directory_iterator(folder / "data" / name, missing),
                         std::filesystem::directory_iterator());
  };
  const auto ask = [&] {
    return Post("0211Php/accountRecovery/GetSetAccountRecovery.php", newer.With({{"email", kEmail}})).status;
  };
  const auto expectNoLetter = [&] {
    EXPECT_EQ(lettersIn("outbox"), 0);
    EXPECT_EQ(lettersIn("unsent"), 0);
  };
  // Whatever fails the commit: here a constraint that the database checks only then.
  server->Sql("CREATE TABLE refusals (player_id INTEGER REFERENCES players DEFERRABLE INITIALLY DEFERRED)");
  // No player has the id 0, so the row breaks its reference. The check is deferred to the commit,
  // by which time the script has done its other work.
  server->Sql("CREATE TRIGGER refused AFTER INSERT ON recoveries BEGIN INSERT INTO refusals VALUES (0); END");
  EXPECT_NE(ask(), 200);
  expectNoLetter();
  // From here on only the limit on file size can make a request fail.
  server->Sql("DROP TRIGGER refused");
  // The letter, of some 160 bytes, is longer than the first limit lets a file be; under the second it fits, and the
  // commit does not, since the database's log is written in pages of 4 KiB.
  for (const rlim_t limit : {100, 4096}) {
    SCOPED_TRACE(limit);
    {
      // The limit covers just this one request; the block ends it before the folders are looked
      // at.
      const engine::FilledDisk filled(limit);
      EXPECT_EQ(ask(), 503);
    }
    expectNoLetter();
  }
  // This succeeds at the same now as the refused requests, so those have not started the wait for
  // the next letter.
  EXPECT_EQ(Recover(newer, MailedToken()), "1%%%%wren@example.org%%%%77%%%%5%%%%1%%%%0%%%%null");
  EXPECT_EQ(lettersIn("outbox"), 1);

  // A server ended after a commit and before its answer leaves its letter unsent; the next start throws it away, and
  // keeps those sent.
  std::filesystem::create_directories(folder / "data/unsent");
  std::ofstream(folder / "data/unsent" / (std::to_string(now) + "-" + older.id + ".eml.Ab12Cd")) << "To: ...";
  Reopen();
  EXPECT_EQ(lettersIn("unsent"), 0);
  EXPECT_EQ(lettersIn("outbox"), 1);
}

TEST_F(AccountScripts, RecoveryIsAskedFromADeviceAndSparingly) {
  const auto ask = [&](const Phone& phone, const std::string& email) {
    return Ask("accountRecovery/GetSetAccountRecovery", phone.With({{"email", email}}));
  };
  // An id alone is not enough: without OurId nothing shows which device is asking.
  EXPECT_EQ(ErrorOf("accountRecovery/GetSetAccountRecovery", {{"id", newer.id}, {"email", kEmail}}), 106);

  // One device cannot try address after address.
  for (int guess = 0; guess < 5; ++guess)
    EXPECT_EQ(ask(newer, fmt::format("guess{}@example.org", guess)), "inMainDBIsNotFoundEmail");
  EXPECT_EQ(ask(newer, "guess5@example.org"), "timeIsNotUp");
  // The five wrong guesses have used up the device's share, so even the right address is refused
  // until an hour has passed.
  EXPECT_EQ(ask(newer, kEmail), "timeIsNotUp");
  now += 60 * 60 + 1;
  EXPECT_EQ(ask(newer, kEmail), "true");

  // Nor can many devices fill the address's mailbox, registered as often as one address may.
  for (int letter = 1; letter < 6; ++letter) {
    now += 20 * 60;
    // The first letter went out before the loop, so letters 1 to 4 make five in all. The sixth
    // request is refused although it comes from a new device, 100 minutes after the first letter.
    EXPECT_EQ(ask(Register(fmt::format("device-{}", letter)), kEmail), letter < 5 ? "true" : "timeIsNotUp");
  }
  now += 24 * 60 * 60;
  EXPECT_EQ(ask(newer, kEmail), "true");
}

TEST_F(AccountScripts, OnlyItsOwnDeviceDeletesAnAccount) {
  // Gives the account a stored story, so that the empty table at the end shows that it went along
  // with the account.
  Ask("progress/updateStory", older.With({{"storyId", "1"}, {"activeSlot", "0"}, {"dataJson", "{}"}}));
  EXPECT_EQ(Ask("DeleteAccount", {{"id", older.id}, {"OurId", ""}}), "false1");
  EXPECT_EQ(Ask("DeleteAccount", {{"id", older.id}, {"OurId", newer.device}}), "false2");
  // Deleting an account that is already gone counts as success, so a phone can repeat the request.
  for (int send = 0; send < 2; ++send) EXPECT_EQ(Ask("DeleteAccount", older.With()), "true");

  EXPECT_EQ(Record(older), "null");
  EXPECT_TRUE(server->Sql("SELECT * FROM stories").empty());
}

TEST_F(AccountScripts, ABlockShowsInBothChecks) {
  server->Sql("UPDATE players SET blocked = 1 WHERE id = ?", {newer.id});
  EXPECT_EQ(Ask("LoadBlockAccount", newer.With()), "3");
  EXPECT_EQ(Record(newer), "2##3#200#2#0-0");
}

TEST_F(AccountScripts, TokensAreCheckedExpireAndAreStoredOnlyAsHashes) {
  // The jigsaw "none" does not exist, so a token that is accepted leads to 401, the error that
  // comes after the token check. Lower codes such as 101, 103 and 106 come from the check itself.
  const auto bearerError = [&](const Phone& phone, const std::string& token) {
    return Member(Post("0211Php/jigsaw/showJigsawAd.php", phone.With({{"jigsawId", "none"}}),
                       {{"Authorization", "Bearer " + token}})
                      .body,
                  "/Code");
  };
  EXPECT_EQ(ErrorOf("auth/refreshRefreshingToken", {{"playerId", older.id}, {"password", newer.device}}), 105);
  const std::string pair = Ask("auth/refreshRefreshingToken", {{"playerId", older.id}, {"password", older.device}});
  const std::string access = Member(pair, "/AccessToken");
  const Fields refresh = {{"refreshToken", Member(pair, "/RefreshToken")}};

  EXPECT_EQ(bearerError(older, "guess"), "101");
  EXPECT_EQ(bearerError(newer, access), "106");
  // An access token cannot stand in for a refresh token.
  EXPECT_EQ(ErrorOf("auth/refreshAccessToken", {{"refreshToken", access}}), 102);
  // One second past its expiry the access token is refused, while the refresh token still yields a
  // working one.
  now = std::stoll(Member(pair, "/AccessExpiresIn")) + 1;
  EXPECT_EQ(bearerError(older, access), "103");
  EXPECT_EQ(bearerError(older, Member(Ask("auth/refreshAccessToken", refresh), "/AccessToken")), "401");
  now = std::stoll(Member(pair, "/RefreshExpiresIn")) + 1;
  EXPECT_EQ(ErrorOf("auth/refreshAccessToken", refresh), 104);

  for (int login = 0; login < 50; ++login) {
    Ask("auth/refreshRefreshingToken", {{"playerId", older.id}, {"password", older.device}});
  }
  // Fifty logins leave six rows, so old tokens are cleared away and the table does not grow with
  // every login.
  EXPECT_EQ(server->Sql("SELECT count(*) FROM tokens WHERE player_id = ?", {older.id}),
            (std::vector<std::vector<std::string>>{{"6"}}));

  // The server must be closed before its database file is read, so that what it wrote is in there.
  server.reset();
  std::ifstream file(folder / "data/server.db", std::ios::binary);
  const std::string stored(std::istreambuf_iterator<char>(file), {});
  // The address is stored as plain text, and finding it proves that the search works on this file;
  // otherwise the two misses below would say nothing.
  EXPECT_NE(stored.find(kEmail), std::string::npos);
  EXPECT_EQ(stored.find(access), std::string::npos);
  EXPECT_EQ(stored.find(older.device), std::string::npos);
}

}  // namespace
}  // namespace localserver
