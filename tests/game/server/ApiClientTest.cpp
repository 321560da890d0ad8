#include <gmock/gmock.h>

#include "engine/assets/DownloadFailure.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/WallClock.h"
#include "game/core/Device.h"
#include "game/core/Settings.h"
#include "game/core/logging/GrafanaLogService.h"
#include "game/server/ApiException.h"
#include "game/server/IGameApiClient.h"
#include "game/server/ServerTrouble.h"
#include "game/server/api/IApiClient.h"
#include "game/server/auth/AuthInstaller.h"
#include "game/server/auth/AuthUserService.h"
#include "game/server/auth/TokenResolver.h"
#include "game/server/endpoints/NetworkEndpoint.h"
#include "game/server/endpoints/PlayerEndpoint.h"
#include "tests/game/progress/ProgressFixture.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class ApiClientTest : public ProgressFixture {
 protected:
  ApiClientTest() {
    AuthInstaller::InstallBindings(world->Services());
    logins->AdoptPlayer(PlayerId());
  }

  ApiException FailureOf(ApiRequest request) {
    try {
      Await(api->Request(std::move(request)));
    } catch (const ApiException& failure) {
      return failure;
    }
    throw std::logic_error("the request succeeded");
  }

  /// The local server checks this script's token and then answers "not found".
  static ApiRequest BearerRequest() {
    return ApiRequest::Create("0211Php/jigsaw/showJigsawAd.php")
        .AddParams({{"playerId", PlayerId()}, {"OurId", DeviceId()}, {"jigsawId", "1"}})
        .IgnoreAuth(false)
        .Build();
  }

  engine::Inject<IGameApiClient> api;
  engine::Inject<AuthUserService> logins;
};

TEST(ApiRequest, WritesFieldsInOrderAndKeepsSecretsOutOfItsDump) {
  const ApiRequest request = ApiRequest::Create("a.php")
                                 .AddParam("id", 1)
                                 .AddParam("flag", true)
                                 .AddParam("type", AccountType::DEVICE)
                                 .AddParam("absent", std::optional<int>())
                                 .AddParam("empty", "")
                                 .AddParam("password", "hunter2")
                                 .AddParam("id", 2)
                                 .Build();
  EXPECT_EQ(request.PrepareParameters(),
            (ApiRequest::Form{{"id", "2"}, {"flag", "True"}, {"type", "1"}, {"empty", ""}, {"password", "hunter2"}}));
  EXPECT_EQ(request.DumpString(), R"([a.php]{"id":2,"flag":true,"type":1,"absent":null,"empty":"","password":"***"})");
  EXPECT_ANY_THROW(ApiRequest::Create("a.php").AddParam("id", 1).AddParams({{"id", 2}}));
}

TEST_F(ApiClientTest, RepeatsAtOnceAndTellsItsListeners) {
  std::string notices;
  api->OnRetry().Add([&](const ApiRequest&, bool isRepeating) { notices += isRepeating ? "again " : "over "; });
  api->OnError().Add([&](const ApiRequest&, const ApiException&) { notices += "failed "; });

  server->InjectFault({.path = "LoadVersion", .times = 2});
  EXPECT_EQ(Await(api->Network().CheckNetwork()), "1#####0");
  server->InjectFault({.path = "LoadVersion"});
  EXPECT_TRUE(FailureOf(ApiRequest::Create("0211Php/LoadVersion.php").MaxRetryCount(0).Build()).FromNetwork);
  EXPECT_EQ(notices, "again again over failed ");

  for (const auto& [retries, sends] : {std::pair{8, 9}, {ApiRequest::kUncounted, 32}}) {
    server->ClearRequests();
    FailureOf(ApiRequest::Create("0211Php/LoadVersion.php").MaxRetryCount(retries).Build());
    EXPECT_EQ(server->RequestCount(), sends);
  }
}

TEST_F(ApiClientTest, ARefusalWithACodeIsFinalUnlessAskedOtherwise) {
  auto wrongLogin = ApiRequest::Create("0211Php/auth/refreshRefreshingToken.php")
                        .AddParams({{"playerId", 8}, {"password", DeviceId()}});
  EXPECT_EQ(FailureOf(wrongLogin.Build()).ResponseCode, 105);
  EXPECT_EQ(server->RequestCount(), 1);
  FailureOf(wrongLogin.RetryOnApiError(true).Build());
  EXPECT_EQ(server->RequestCount(), 10);
  EXPECT_THAT(complaints, Not(HasSubstr(DeviceId())));
}

TEST_F(ApiClientTest, ARefusalIsToldAsWhatItIsForAWhile) {
  struct Case {
    Fault fault;
    ServerTrouble told;
  };
  const auto refusal = [](int status, std::string message) {
    return Fault{.kind = Fault::Kind::kError, .reply = std::move(message), .status = status};
  };
  const std::vector<Case> cases = {
      {refusal(503, "the server's disk is full: it takes no changes for now"), ServerTrouble::kDiskFull},
      {refusal(429, "too many new players from this address"), ServerTrouble::kTooManyNewPlayers},
      {refusal(413, "the server keeps no more progress for this player"), ServerTrouble::kRoomFull},
      {refusal(503, "the server is busy"), ServerTrouble::kBusy},
      {refusal(429, "too many statistics from this address"), ServerTrouble::kBusy},
      {refusal(500, "the server failed"), ServerTrouble::kBusy},
      {{.kind = Fault::Kind::kRefuse}, ServerTrouble::kNoAnswer},
  };
  auto& troubles = engine::Get<ServerTroubles>();
  for (const auto& [fault, told] : cases) {
    SCOPED_TRACE(fault.reply);
    server->ClearFaults();
    server->InjectFault(fault);
    // This server is on this machine, yet not the game's own: its full disk is not this device's.
    const ApiException failure = FailureOf(ApiRequest::Create("0211Php/LoadVersion.php").MaxRetryCount(0).Build());
    EXPECT_EQ(failure.Trouble, told);
    EXPECT_EQ(troubles.Latest(), told);
    EXPECT_EQ(KeysOf(told).has_value(), told != ServerTrouble::kNoAnswer);
  }
  // The game's own server runs on this device's disk.
  engine::Inject<IApiClient>()->Init(server->BaseUrl(), "2.5.1", true);
  server->ClearFaults();
  server->InjectFault(cases.front().fault);
  EXPECT_EQ(FailureOf(ApiRequest::Create("0211Php/LoadVersion.php").MaxRetryCount(0).Build()).Trouble,
            ServerTrouble::kDeviceDiskFull);
  // A window that opens long after is about something else: it speaks of the connection, as it always did.
  server->ClearFaults();
  server->InjectFault(cases.front().fault);
  FailureOf(ApiRequest::Create("0211Php/LoadVersion.php").MaxRetryCount(0).Build());
  for (int second = 0; second < 12; ++second) world->Step(1);
  EXPECT_EQ(troubles.Latest(), ServerTrouble::kNoAnswer);
}

// A window reads the trouble of the request that it tells, never one that an earlier request or a request told
// by no window met.
TEST_F(ApiClientTest, EachWindowReadsItsOwnRequestsTrouble) {
  auto& troubles = engine::Get<ServerTroubles>();
  const auto fail = [&](int status, std::string message) {
    server->ClearFaults();
    server->InjectFault({.kind = Fault::Kind::kError, .reply = std::move(message), .status = status});
    return FailureOf(ApiRequest::Create("0211Php/LoadVersion.php").MaxRetryCount(0).Build());
  };
  // The run's first request withdraws like any other.
  troubles.Withdraw(fail(503, "the server's disk is full: it takes no changes for now"));
  EXPECT_EQ(troubles.Latest(), ServerTrouble::kNoAnswer);

  fail(503, "the server's disk is full: it takes no changes for now");
  // A content load that then finds no connection speaks of the connection.
  troubles.Note(TroubleOfContent(0));
  EXPECT_EQ(troubles.Latest(), ServerTrouble::kNoAnswer);

  // A background upload's refusal, withdrawn, leaves the told request's in force.
  fail(429, "too many new players from this address");
  troubles.Withdraw(fail(413, "the server keeps no more progress for this player"));
  EXPECT_EQ(troubles.Latest(), ServerTrouble::kTooManyNewPlayers);
  troubles.Withdraw(std::runtime_error("not a request"));
  EXPECT_EQ(troubles.Latest(), ServerTrouble::kTooManyNewPlayers);
  for (int second = 0; second < 12; ++second) world->Step(1);
  troubles.Withdraw(fail(413, "the server keeps no more progress for this player"));
  EXPECT_EQ(troubles.Latest(), ServerTrouble::kNoAnswer);
}

// A reply that arrives but cannot be read, or lacks what its caller needs, is told as such, and not as the refusal
// that an earlier request met.
TEST_F(ApiClientTest, AnUnreadableReplyIsToldAsSuch) {
  auto& troubles = engine::Get<ServerTroubles>();
  const auto refuse = [&] {
    server->ClearFaults();
    server->InjectFault({.kind = Fault::Kind::kError,
                         .reply = "the server's disk is full: it takes no changes for now",
                         .status = 503});
    FailureOf(ApiRequest::Create("0211Php/LoadVersion.php").MaxRetryCount(0).Build());
    ASSERT_EQ(troubles.Latest(), ServerTrouble::kDiskFull);
  };
  for (const char* garbled : {"<html>busy</html>", "{\"Status\": [", ""}) {
    SCOPED_TRACE(garbled);
    refuse();
    server->ClearFaults();
    server->InjectFault({.kind = Fault::Kind::kGarbage, .reply = garbled});
    EXPECT_FALSE(Await(Service().ChangeSlotName(24, 1, "Ada")));
    EXPECT_EQ(troubles.Latest(), ServerTrouble::kUnreadable);
  }
  // A reply that parses, but without the records that the operation cannot do without.
  refuse();
  server->ClearFaults();
  server->InjectFault({.kind = Fault::Kind::kGarbage, .reply = R"({"Status": 0})"});
  EXPECT_THROW(Await(Service().LoadSlotProgresses(PlayerId())), std::runtime_error);
  EXPECT_EQ(troubles.Latest(), ServerTrouble::kUnreadable);
  EXPECT_TRUE(KeysOf(ServerTrouble::kUnreadable).has_value());
}

TEST(ServerTrouble, AContentHostOrADownloadIsToldAsWhatItMet) {
  struct Case {
    engine::DownloadFailure failure;
    ServerTrouble told;
  };
  using engine::DownloadFailure;
  const Case cases[] = {
      {{DownloadFailure::kNoAnswer, 0}, ServerTrouble::kNoAnswer},
      {{DownloadFailure::kRefused, 404}, ServerTrouble::kWrongAddress},
      {{DownloadFailure::kRefused, 410}, ServerTrouble::kWrongAddress},
      {{DownloadFailure::kRefused, 429}, ServerTrouble::kBusy},
      {{DownloadFailure::kRefused, 403}, ServerTrouble::kBusy},
      {{DownloadFailure::kRefused, 500}, ServerTrouble::kBusy},
      {{DownloadFailure::kNoRoom, 0}, ServerTrouble::kNoRoomForDownloads},
      {{DownloadFailure::kDamaged, 0}, ServerTrouble::kDamaged},
  };
  for (const auto& [failure, told] : cases) {
    SCOPED_TRACE(testing::Message() << failure.kind << " " << failure.status);
    EXPECT_EQ(TroubleOfDownload(failure), told);
    if (failure.kind == DownloadFailure::kRefused) EXPECT_EQ(TroubleOfContent(failure.status), told);
  }
}

TEST_F(ApiClientTest, ASilentServerRunsOutOfGameTime) {
  server->InjectFault({.kind = Fault::Kind::kTimeOut});
  const auto reply = api->Request(ApiRequest::Create("0211Php/LoadVersion.php").Timeout(2).MaxRetryCount(1).Build());
  for (int second = 0; second < 3; ++second) world->Step(1);
  EXPECT_FALSE(reply.IsDone());
  for (int second = 0; second < 3; ++second) world->Step(1);
  EXPECT_THAT([&] { reply.Value(); }, testing::ThrowsMessage<ApiException>("Request timeout, sec=2"));
}

TEST_F(ApiClientTest, ARequestThatIsNotToRepeatATimeOutStillRepeatsALostConnection) {
  const auto request = [] {
    return ApiRequest::Create("0211Php/LoadVersion.php").Timeout(2).RetryOnTimeout(false).Build();
  };
  server->InjectFault({.kind = Fault::Kind::kTimeOut});
  const auto reply = api->Request(request());
  for (int second = 0; second < 3; ++second) world->Step(1);
  ASSERT_TRUE(reply.IsDone());
  EXPECT_THAT([&] { reply.Value(); }, testing::Throws<ApiException>(testing::Field(&ApiException::TimedOut, true)));

  server->ClearFaults();
  server->ClearRequests();
  server->InjectFault({.path = "LoadVersion", .times = 2});
  EXPECT_EQ(Await(api->Request(request())), "1#####0");
  EXPECT_EQ(server->RequestCount(), 3);
}

TEST_F(ApiClientTest, LogsInAndRefreshesAsTheTokensAge) {
  EXPECT_EQ(FailureOf(BearerRequest()).ResponseCode, 401);
  EXPECT_THAT(TakeRequests(), ElementsAre("refreshRefreshingToken", "showJigsawAd"));

  TokenPair stale = api->GetTokenPair().value();
  stale.AccessExpiresIn = 0;
  api->SetTokenPair(stale);
  const auto first = api->Request(BearerRequest());
  EXPECT_EQ(FailureOf(BearerRequest()).ResponseCode, 401);
  EXPECT_THROW(Await(first), ApiException);
  EXPECT_THAT(TakeRequests(), ElementsAre("refreshAccessToken", "showJigsawAd", "showJigsawAd"));

  api->SetTokenPair(stale);
  server->InjectFault({.kind = Fault::Kind::kGarbage, .path = "refreshAccessToken"});
  EXPECT_ANY_THROW(Await(api->Request(BearerRequest())));
  EXPECT_EQ(api->GetTokenPair().value().RefreshToken, stale.RefreshToken);
  EXPECT_THAT(TakeRequests(), ElementsAre("refreshAccessToken"));
}

TEST_F(ApiClientTest, ResendsOnceWhenTheServerCallsATokenStale) {
  Await(engine::Inject<IApiTokenResolver>()->Resolve());
  server->Sql("UPDATE tokens SET expires_at = 1 WHERE kind = 'access'");
  server->ClearRequests();
  EXPECT_EQ(FailureOf(BearerRequest()).ResponseCode, 401);
  EXPECT_THAT(TakeRequests(), ElementsAre("showJigsawAd", "refreshAccessToken", "showJigsawAd"));

  const auto unknownToken = ApiRequest::Create("0211Php/auth/refreshAccessToken.php").AddParam("refreshToken", "x");
  EXPECT_EQ(FailureOf(unknownToken.Build()).ResponseCode, 102);
  EXPECT_THAT(TakeRequests(), ElementsAre("refreshAccessToken", "refreshRefreshingToken", "refreshAccessToken"));
}

TEST_F(ApiClientTest, OnlyAWholeRegistrationReplacesTheLogin) {
  for (const char* reply : {"null", R"({"Status":0,"PlayerId":9})"}) {
    server->InjectFault({.kind = Fault::Kind::kGarbage, .times = 1, .reply = reply});
    EXPECT_ANY_THROW(Await(api->Player().CreatePlayer("other", AccountType::DEVICE, "other"))) << reply;
  }
  EXPECT_EQ(logins->GetAuthUser().value().PlayerId, 7);

  logins->ClearAuthUser();
  engine::Prefs().SetString("login", R"({"PlayerId":5,"Password":"p"})");
  EXPECT_EQ(logins->GetAuthUser().value().PlayerId, 5);
  EXPECT_FALSE(engine::Prefs().HasKey("login"));

  api->SetTokenPair(TokenPair{});
  logins->AdoptPlayer(7);
  EXPECT_EQ(logins->GetAuthUser().value().Password, DeviceId());
  EXPECT_FALSE(api->GetTokenPair());
}

TEST_F(ApiClientTest, LogLinesAreShippedOnceAndWithinTheBudget) {
  GrafanaLogService logger({.LokiPushUrl = server->BaseUrl() + "loki/api/v1/push",
                            .Username = "u",
                            .ApiToken = "t",
                            .MaxSendsPerSecond = 2});
  const auto shippedAfter = [&](engine::Seconds time) {
    world->RunFor(time);
    logger.Tick();
    world->Settle();
    return Stored("SELECT count(*) FROM log_lines");
  };
  api->UrlProtocol();
  logger.Initialize();
  logger.Error("first", {{"story", 24}});
  logger.Debug("not shipped");
  engine::LogError("from the console");
  engine::LogWarning("not shipped");
  logger.Info("third");

  EXPECT_EQ(shippedAfter(0.1s), "2");
  EXPECT_EQ(shippedAfter(0.1s), "2");
  EXPECT_EQ(shippedAfter(1s), "3");
  EXPECT_THAT(Stored("SELECT line FROM log_lines WHERE line LIKE '%first%'"),
              testing::AllOf(HasSubstr(R"("playerId":7)"), HasSubstr(R"("method":"TestBody")"),
                             HasSubstr(R"("stackTrace":null,"story":24})")));
}

TEST(LokiPush, NamesTheInstanceAndCleansItsLabels) {
  for (const auto& [url, name] : {std::pair{"//a.example/Instance/eu-2/", "eu-2"},
                                  {"http://LOCALHOST:80/", "local"},
                                  {"https://a.example:8/x/", "a.example"},
                                  {" ", "unknown"}}) {
    EXPECT_EQ(InstanceName(url), name);
  }
  const QueuedLog log{.Level = "info", .Extra = {{"level", "own"}}, .TimestampUtc = engine::WallClock::Moment(1500ms)};
  EXPECT_THAT(
      LokiPushBody(log, {.app = " my app "}),
      testing::AllOf(HasSubstr(R"({"app":"my_app","env":"unknown","level":"info",)"),
                     HasSubstr(R"([["1500000000","{\"level\":\"own\",)"), HasSubstr("1970-01-01T00:00:01.5000000Z")));
}

}  // namespace
}  // namespace game
