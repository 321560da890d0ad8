#include "tests/localserver/ServerFixture.h"

namespace localserver {
namespace {

/// Two players; `mine` has an access token.
class CallerProof : public ServerFixture {
 protected:
  Fields Bearer(const std::string& token) const { return {{"Authorization", "Bearer " + token}}; }
  int Code(const Fields& fields, const Fields& headers = {}) const {
    const Answer answer = Post("0211Php/ZamenitDannnieour.php", fields, headers);
    return answer.status < 400 ? 0 : std::stoi(Member(answer.body, "/Code"));
  }

  Phone mine = Register("my-device");
  Phone theirs = Register("their-device");
  std::string pair = Ask("auth/refreshRefreshingToken", {{"playerId", mine.id}, {"password", mine.device}});
  std::string access = Member(pair, "/AccessToken");
};

TEST_F(CallerProof, AWriteNeedsTheDeviceIdOrTheTokenOfThatPlayer) {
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

  now = std::stoll(Member(pair, "/AccessExpiresIn")) + 1;
  EXPECT_EQ(Code(write, Bearer(access)), 103) << "an expired token is renewed, not taken";
  EXPECT_EQ(Code(withDevice(mine.device), Bearer(access)), 0) << "the device id still proves it";
}

}  // namespace
}  // namespace localserver
