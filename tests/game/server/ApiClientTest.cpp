/*
 * Runs the game's API client against real sockets on this machine and checks what it sends,
 * repeats, reports and remembers. Most tests inject a fault into the fixture's server, await one
 * request while the game clock is stepped, then compare the exception, the recorded requests and
 * the latest ServerTrouble. A small threaded server stands in where a reply must arrive byte by
 * byte. The last tests turn to log shipping, which posts to the same local server under a budget
 * of sends. Faults, recorded requests and noted troubles outlive a single request, so tests clear
 * them between steps.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/assets/DownloadFailure.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/WallClock.h"
#include "game/core/Device.h"
#include "game/core/Settings.h"
#include "game/core/logging/GrafanaLogService.h"
#include "game/server/ApiException.h"
#include "game/server/IGameApiClient.h"
#include "game/server/ServerTrouble.h"
#include "game/server/WithinOneRequest.h"
#include "game/server/api/IApiClient.h"
#include "game/server/auth/AuthInstaller.h"
#include "game/server/auth/AuthUserService.h"
#include "game/server/auth/TokenResolver.h"
#include "game/server/endpoints/NetworkEndpoint.h"
#include "game/server/endpoints/PlayerEndpoint.h"
#include "tests/engine/net/LoopbackListener.h"
#include "tests/game/progress/ProgressFixture.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// A server on this machine whose reply to a request for `kSlowPath` goes out as slowly as the test sends its
/// pieces, as over a slow link. Any other request is told "not found" at once.
class TricklingServer {
 public:
  // Has no leading slash: BaseUrl ends in one, and Serve puts one in front when it matches the
  // request line.
  static constexpr std::string_view kSlowPath = "0211Php/slow.php";

  TricklingServer() : _thread([this] { Serve(); }) {}

  // The order matters: Serve leaves its loop only when Accept gives a negative number, so a join
  // before StopAccepting would wait for ever. After the join no other thread uses _slow, so it is
  // read here without the lock.
  ~TricklingServer() {
    _listener.StopAccepting();
    _thread.join();
    if (_slow >= 0) close(_slow);
  }

  TricklingServer(const TricklingServer&) = delete;
  TricklingServer& operator=(const TricklingServer&) = delete;

  std::string BaseUrl() const { return fmt::format("http://127.0.0.1:{}/", _listener.Port()); }

  /// The next bytes of the slow reply, once its request has come.
  void Send(std::string_view bytes) {
    // The wait gives up the mutex, so Serve can store the socket meanwhile, and its predicate
    // covers a request that came before the wait began. The lock is then held through the send,
    // which keeps Serve from closing this socket for a newer one midway. MSG_NOSIGNAL matters
    // because a client that has timed out may have hung up, and the write would otherwise raise
    // SIGPIPE and end the test run.
    std::unique_lock lock(_mutex);
    if (!_arrived.wait_for(lock, 10s, [this] { return _slow >= 0; })) {
      throw std::runtime_error("the slow request never came");
    }
    ::send(_slow, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  }

 private:
  void Serve() {
    for (;;) {
      const int client = _listener.Accept();
      if (client < 0) return;
      // The space after the path ends the match, so a longer path that merely begins the same way
      // gets the 404.
      if (ReadRequest(client).starts_with(fmt::format("POST /{} ", kSlowPath))) {
        const std::scoped_lock lock(_mutex);
        // A repeated request replaces the earlier one: the old connection is closed, and later
        // pieces go to the newest.
        if (_slow >= 0) close(_slow);
        _slow = client;
        _arrived.notify_all();
        // The socket stays open and now belongs to _slow. The next slow request or the destructor
        // closes it.
        continue;
      }
      constexpr std::string_view kNotFound = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
      ::send(client, kNotFound.data(), kNotFound.size(), MSG_NOSIGNAL);
      close(client);
    }
  }

  /// The head and the whole body, so that nothing unread is left to reset the connection.
  static std::string ReadRequest(int client) {
    std::string request;
    std::array<char, 4096> buffer{};
    const auto receive = [&] {
      const ssize_t count = recv(client, buffer.data(), buffer.size(), 0);
      if (count > 0) request.append(buffer.data(), static_cast<std::size_t>(count));
      return count > 0;
    };
    std::size_t headEnd = std::string::npos;
    // The whole text is searched after each read, since the blank line that ends the head may be
    // split between two reads.
    while ((headEnd = request.find("\r\n\r\n")) == std::string::npos) {
      // The peer closed or failed before the head was complete. Serve gets what came, which may be
      // nothing.
      if (!receive()) return request;
    }
    // Header names may come in any case, so the head is lowered before the search. The body is
    // left out, so that its text cannot pass for a header.
    const std::string head = engine::ToLower(request.substr(0, headEnd));
    const std::size_t field = head.find("content-length:");
    // 15 is the length of "content-length:". std::stoul skips the space after it and stops at the
    // line's end, so "content-length: 27" gives 27. A request without the field counts as having
    // no body.
    const std::size_t bodyLength = field == std::string::npos ? 0 : std::stoul(head.substr(field + 15));
    // The 4 is the blank line's "\r\n\r\n": a head of 120 bytes with a body of 27 is read until
    // 151 bytes are in. A peer that closes early ends the loop too.
    while (request.size() < headEnd + 4 + bodyLength && receive()) {
    }
    return request;
  }

  engine::LoopbackListener _listener{8};
  std::mutex _mutex;
  std::condition_variable _arrived;
  // Negative until the first slow request comes, which is what Send waits on. While the thread
  // runs it is read and written under _mutex.
  int _slow = -1;
  std::thread _thread;  // Last: it starts at once, and works on the members above.
};

class ApiClientTest : public ProgressFixture {
 protected:
  // The auth bindings go in before the login service is first used. Adopting the player leaves a
  // login but no tokens, so a test's first authorised request has to fetch them.
  ApiClientTest() {
    AuthInstaller::InstallBindings(world->Services());
    logins->AdoptPlayer(PlayerId());
  }

  // Hands the failure back as a value, so that a test can read its fields. Only ApiException is
  // caught: another exception passes through and fails the test, as does the logic_error for a
  // request that succeeds.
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
    // As auth is not ignored, the client gets or refreshes a token before it sends this, which the
    // token tests see in the list of recorded requests.
    return ApiRequest::Create("0211Php/jigsaw/showJigsawAd.php")
        .AddParams({{"playerId", PlayerId()}, {"OurId", DeviceId()}, {"jigsawId", "1"}})
        .IgnoreAuth(false)
        .Build();
  }

  engine::Inject<IGameApiClient> api;
  engine::Inject<AuthUserService> logins;
};

TEST(ApiRequest, WritesFieldsInOrderAndKeepsSecretsOutOfItsDump) {
  // The second "id" overwrites the first but keeps its place at the front. An absent optional is
  // left out of the form, yet shows as null in the dump, while an empty string is kept in both.
  // The dump hides the password; the form must carry it.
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
  // AddParam overwrites a name already present, but AddParams refuses it.
  EXPECT_ANY_THROW(ApiRequest::Create("a.php").AddParam("id", 1).AddParams({{"id", 2}}));
}

TEST_F(ApiClientTest, RepeatsAtOnceAndTellsItsListeners) {
  std::string notices;
  api->OnRetry().Add([&](const ApiRequest&, bool isRepeating) { notices += isRepeating ? "again " : "over "; });
  api->OnError().Add([&](const ApiRequest&, const ApiException&) { notices += "failed "; });

  // Two lost sends and then an answer: the listener hears "again" twice, and nothing for the
  // success.
  server->InjectFault({.path = "LoadVersion", .times = 2});
  EXPECT_EQ(Await(api->Network().CheckNetwork()), "1#####0");
  server->InjectFault({.path = "LoadVersion"});
  EXPECT_TRUE(FailureOf(ApiRequest::Create("0211Php/LoadVersion.php").MaxRetryCount(0).Build()).FromNetwork);
  // Checked before the loop below, whose failures add to the same string.
  EXPECT_EQ(notices, "again again over failed ");

  // The limit counts repeats and not sends, so 8 retries make 9 sends. An uncounted request still
  // stops, at 32 sends. The fault injected above has no count and stays in force here.
  for (const auto& [retries, sends] : {std::pair{8, 9}, {ApiRequest::kUncounted, 32}}) {
    server->ClearRequests();
    FailureOf(ApiRequest::Create("0211Php/LoadVersion.php").MaxRetryCount(retries).Build());
    EXPECT_EQ(server->RequestCount(), sends);
  }
}

TEST_F(ApiClientTest, ARefusalWithACodeIsFinalUnlessAskedOtherwise) {
  // The builder is kept, not the built request, so that the same fields can be sent again under
  // another retry rule.
  auto wrongLogin = ApiRequest::Create("0211Php/auth/refreshRefreshingToken.php")
                        .AddParams({{"playerId", 8}, {"password", DeviceId()}});
  EXPECT_EQ(FailureOf(wrongLogin.Build()).ResponseCode, 105);
  EXPECT_EQ(server->RequestCount(), 1);
  FailureOf(wrongLogin.RetryOnApiError(true).Build());
  // One send from the first request and nine from the second, its first try and eight repeats.
  EXPECT_EQ(server->RequestCount(), 10);
  // The device id went out as the password, so the complaints about these failures must not show
  // it.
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
  // The status alone does not settle the trouble: 503 and 429 each appear with two outcomes, told
  // apart by the message.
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
    // Of the troubles listed here, only kNoAnswer has no keys of its own.
    EXPECT_EQ(KeysOf(told).has_value(), told != ServerTrouble::kNoAnswer);
  }
  // The game's own server runs on this device's disk.
  engine::Inject<IApiClient>()->Init(server->BaseUrl(), "2.5.1", true);
  server->ClearFaults();
  // The same 503 as in the first case. Only the address and the last argument of Init have
  // changed, and that turns kDiskFull into kDeviceDiskFull.
  server->InjectFault(cases.front().fault);
  EXPECT_EQ(FailureOf(ApiRequest::Create("0211Php/LoadVersion.php").MaxRetryCount(0).Build()).Trouble,
            ServerTrouble::kDeviceDiskFull);
  // A window that opens long after is about something else: it speaks of the connection, as it always did.
  server->ClearFaults();
  server->InjectFault(cases.front().fault);
  FailureOf(ApiRequest::Create("0211Php/LoadVersion.php").MaxRetryCount(0).Build());
  // Twelve seconds on the stepped clock are enough for a noted trouble to lapse. Latest then falls
  // back to kNoAnswer, with no call to clear it.
  for (int second = 0; second < 12; ++second) world->Step(1);
  EXPECT_EQ(troubles.Latest(), ServerTrouble::kNoAnswer);
}

// A window reads the trouble of the request that it tells, never one that an earlier request or a request told
// by no window met.
TEST_F(ApiClientTest, EachWindowReadsItsOwnRequestsTrouble) {
  auto& troubles = engine::Get<ServerTroubles>();
  // Sends one request that is refused and returns its exception. The refusal is noted on the way,
  // so dropping the result leaves the trouble in force, and passing it to Withdraw takes it back.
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
  // Status 0 stands for no reply. Noting it replaces the disk trouble.
  EXPECT_EQ(troubles.Latest(), ServerTrouble::kNoAnswer);

  // A background upload's refusal, withdrawn, leaves the told request's in force.
  fail(429, "too many new players from this address");
  troubles.Withdraw(fail(413, "the server keeps no more progress for this player"));
  // Withdrawing brings back the trouble that stood before, instead of leaving none.
  EXPECT_EQ(troubles.Latest(), ServerTrouble::kTooManyNewPlayers);
  troubles.Withdraw(std::runtime_error("not a request"));
  // An exception that did not come from a request withdraws nothing.
  EXPECT_EQ(troubles.Latest(), ServerTrouble::kTooManyNewPlayers);
  for (int second = 0; second < 12; ++second) world->Step(1);
  troubles.Withdraw(fail(413, "the server keeps no more progress for this player"));
  // The older trouble has lapsed by now, so withdrawing the new one must not bring it back.
  EXPECT_EQ(troubles.Latest(), ServerTrouble::kNoAnswer);
}

// A reply that arrives but cannot be read, or lacks what its caller needs, is told as such, and not as the refusal
// that an earlier request met.
TEST_F(ApiClientTest, AnUnreadableReplyIsToldAsSuch) {
  auto& troubles = engine::Get<ServerTroubles>();
  // Puts a different trouble in place first, so that a later kUnreadable can only come from the
  // reply under test. The ASSERT returns from this lambda alone; the test itself runs on after it.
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
    // This operation reports a bad reply as false, whereas LoadSlotProgresses below throws. The
    // trouble is noted either way.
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
  // The status counts only for kRefused. There 404 and 410 mean a wrong address, and the other
  // statuses listed mean a busy host.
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
    // TroubleOfContent knows only a status, so the two functions can be compared only where the
    // failure carries one. They must then agree.
    if (failure.kind == DownloadFailure::kRefused) EXPECT_EQ(TroubleOfContent(failure.status), told);
  }
}

TEST_F(ApiClientTest, ASilentServerRunsOutOfGameTime) {
  server->InjectFault({.kind = Fault::Kind::kTimeOut});
  // One retry makes two sends of 2 seconds each, 4 in all. After 3 steps the second send is still
  // waiting, and after 6 the request has failed. The message names the wait of one send, not the
  // total.
  const auto reply = api->Request(ApiRequest::Create("0211Php/LoadVersion.php").Timeout(2).MaxRetryCount(1).Build());
  for (int second = 0; second < 3; ++second) world->Step(1);
  EXPECT_FALSE(reply.IsDone());
  for (int second = 0; second < 3; ++second) world->Step(1);
  EXPECT_THAT([&] { reply.Value(); }, testing::ThrowsMessage<ApiException>("Request timeout, sec=2"));
}

// A slow link: a reply that keeps arriving for longer than a request's wait, which counts from the last byte heard,
// loads whole; one that stops short of its end times out a wait after its last byte, and one that dribbles on for
// longer than a send may take is given up then. What the player waits for behind a window that tries again waits as
// long, and gives up at a send that hears nothing while the request runs on. The frames are stepped by hand, since
// settling would hold the clock while the reply is under way.
TEST_F(ApiClientTest, AReplyThatKeepsArrivingIsNotCutButOneThatFallsSilentOrDribblesOnIs) {
  constexpr int kWait = 3;
  // Six bytes at one a game second take about twice kWait, so a wait counted from the start would
  // cut the reply. Half of it is three bytes.
  const std::string body = "slowly";
  struct Case {
    const char* name;
    std::size_t bytesSent;
    int longestSend;
    bool isWaitedFor;
    /// Since the start, or since the last byte sent when it falls silent.
    double endsAfter;
  };
  // An endsAfter of 0 marks a reply that must load whole. "dribbles on" sends the full body too,
  // but its limit of 4 seconds for a send falls before the sixth byte.
  const Case cases[] = {
      {"keeps arriving", body.size(), kLongestSendSec, false, 0},
      {"falls silent", body.size() / 2, kLongestSendSec, false, kWait},
      {"dribbles on", body.size(), kWait + 1, false, kWait + 1},
      {"waited for, keeps arriving", body.size(), kLongestSendSec, true, 0},
      {"waited for, falls silent", body.size() / 2, kLongestSendSec, true, kWait},
  };
  // A second, or less should the reply end meanwhile.
  const auto runASecond = [&](const engine::Task<std::string>& reply) {
    // Bytes travel in real time while timeouts count game time, so the clock must not move until
    // they have had time to land.
    std::this_thread::sleep_for(200ms);  // For what was sent to arrive.
    for (int frame = 0; frame < 10 && !reply.IsDone(); ++frame) world->Step(0.1);
  };
  for (const auto& [name, bytesSent, longestSend, isWaitedFor, endsAfter] : cases) {
    SCOPED_TRACE(name);
    TricklingServer trickling;
    engine::Inject<IApiClient>()->Init(trickling.BaseUrl(), "2.5.1", false);
    const double startedAt = engine::GameTime();
    // One retry is allowed in each case, yet with RetryOnTimeout off the first timeout is final.
    // The cases that are waited for do repeat, which keeps the request running after the waiter
    // gives up.
    const auto request = api->Request(ApiRequest::Create(std::string(TricklingServer::kSlowPath))
                                          .Timeout(kWait)
                                          .LongestSend(longestSend)
                                          .RetryOnTimeout(isWaitedFor)
                                          .MaxRetryCount(1)
                                          .Build());
    const auto reply = isWaitedFor ? WithinOneRequest(request) : request;
    // The length promised is that of the whole body, even when only half will follow, so the
    // client goes on waiting for the rest.
    trickling.Send(
        fmt::format("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: {}\r\n\r\n", body.size()));
    double lastSentAt = startedAt;
    for (std::size_t byte = 0; byte < bytesSent && !reply.IsDone(); ++byte) {
      trickling.Send(body.substr(byte, 1));
      lastSentAt = engine::GameTime();
      runASecond(reply);
    }
    // At most 100 frames of 0.1 seconds, so a reply that never ends fails the assertion below
    // instead of hanging the test. The short sleep gives the sockets real time to work.
    for (int frame = 0; frame < 100 && !reply.IsDone(); ++frame) {
      std::this_thread::sleep_for(10ms);
      world->Step(0.1);
    }
    ASSERT_TRUE(reply.IsDone());
    if (endsAfter == 0) {
      EXPECT_EQ(reply.Value(), body);
      // Shows that the case tested something: the last byte left about 5 seconds after the start,
      // well past the wait of 3.
      EXPECT_GT(lastSentAt - startedAt, kWait);
      continue;
    }
    // Silence is counted from the last byte sent, the limit on a whole send from its start. With
    // bytes at about 0, 1 and 2 seconds, "falls silent" ends near 5; "dribbles on" ends near 4.
    const double from = bytesSent < body.size() ? lastSentAt : startedAt;
    EXPECT_NEAR(engine::GameTime() - from, endsAfter, 0.5);
    if (isWaitedFor) {
      EXPECT_THAT([&] { reply.Value(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("has not answered")));
      EXPECT_EQ(engine::Get<ServerTroubles>().Latest(), ServerTrouble::kNoAnswer);
      EXPECT_FALSE(request.IsDone());  // It is sent again, and fails once the server goes.
      continue;
    }
    // The message names the limit that was hit: 3 for the silence, 4 for the longest send.
    EXPECT_THAT([&] { reply.Value(); }, testing::ThrowsMessage<ApiException>(
                                            fmt::format("Request timeout, sec={}", static_cast<int>(endsAfter))));
  }
}

TEST_F(ApiClientTest, ARequestThatIsNotToRepeatATimeOutStillRepeatsALostConnection) {
  const auto request = [] {
    return ApiRequest::Create("0211Php/LoadVersion.php").Timeout(2).RetryOnTimeout(false).Build();
  };
  server->InjectFault({.kind = Fault::Kind::kTimeOut});
  const auto reply = api->Request(request());
  for (int second = 0; second < 3; ++second) world->Step(1);
  // Three seconds outlast one wait of 2 but not two, so being done already shows that the timeout
  // was not repeated.
  ASSERT_TRUE(reply.IsDone());
  EXPECT_THAT([&] { reply.Value(); }, testing::Throws<ApiException>(testing::Field(&ApiException::TimedOut, true)));

  server->ClearFaults();
  server->ClearRequests();
  server->InjectFault({.path = "LoadVersion", .times = 2});
  EXPECT_EQ(Await(api->Request(request())), "1#####0");
  // Two lost connections and the send that was answered.
  EXPECT_EQ(server->RequestCount(), 3);
}

TEST_F(ApiClientTest, LogsInAndRefreshesAsTheTokensAge) {
  EXPECT_EQ(FailureOf(BearerRequest()).ResponseCode, 401);
  EXPECT_THAT(TakeRequests(), ElementsAre("refreshRefreshingToken", "showJigsawAd"));

  TokenPair stale = api->GetTokenPair().value();
  // Ages only the client's copy of the access token; the refresh token stays usable. The client
  // should therefore refresh before it sends, and not log in again.
  stale.AccessExpiresIn = 0;
  api->SetTokenPair(stale);
  // Not awaited yet, so that the second request starts while this one still needs a token. The
  // list below shows one refresh shared by both.
  const auto first = api->Request(BearerRequest());
  EXPECT_EQ(FailureOf(BearerRequest()).ResponseCode, 401);
  EXPECT_THROW(Await(first), ApiException);
  EXPECT_THAT(TakeRequests(), ElementsAre("refreshAccessToken", "showJigsawAd", "showJigsawAd"));

  api->SetTokenPair(stale);
  server->InjectFault({.kind = Fault::Kind::kGarbage, .path = "refreshAccessToken"});
  EXPECT_ANY_THROW(Await(api->Request(BearerRequest())));
  // An unreadable refresh must not cost the player the refresh token already held. The request
  // that needed the new token is not sent at all.
  EXPECT_EQ(api->GetTokenPair().value().RefreshToken, stale.RefreshToken);
  EXPECT_THAT(TakeRequests(), ElementsAre("refreshAccessToken"));
}

TEST_F(ApiClientTest, ResendsOnceWhenTheServerCallsATokenStale) {
  // Tokens are fetched first and then aged in the server's database alone, so the client still
  // believes them good and learns otherwise from the 401.
  Await(engine::Inject<IApiTokenResolver>()->Resolve());
  server->Sql("UPDATE tokens SET expires_at = 1 WHERE kind = 'access'");
  server->ClearRequests();
  EXPECT_EQ(FailureOf(BearerRequest()).ResponseCode, 401);
  // The second 401 is returned to the caller, which keeps a token that is refused again from
  // causing an endless loop.
  EXPECT_THAT(TakeRequests(), ElementsAre("showJigsawAd", "refreshAccessToken", "showJigsawAd"));

  const auto unknownToken = ApiRequest::Create("0211Php/auth/refreshAccessToken.php").AddParam("refreshToken", "x");
  EXPECT_EQ(FailureOf(unknownToken.Build()).ResponseCode, 102);
  // A refused refresh token leads to a new login and one resend. The field "x" is still unknown
  // the second time, so 102 is final.
  EXPECT_THAT(TakeRequests(), ElementsAre("refreshAccessToken", "refreshRefreshingToken", "refreshAccessToken"));
}

TEST_F(ApiClientTest, OnlyAWholeRegistrationReplacesTheLogin) {
  // The first reply holds no record, and the second names a player but lacks the rest of a
  // registration.
  for (const char* reply : {"null", R"({"Status":0,"PlayerId":9})"}) {
    server->InjectFault({.kind = Fault::Kind::kGarbage, .times = 1, .reply = reply});
    EXPECT_ANY_THROW(Await(api->Player().CreatePlayer("other", AccountType::DEVICE, "other"))) << reply;
  }
  // Still the adopted player, neither the 9 from the partial reply nor nobody.
  EXPECT_EQ(logins->GetAuthUser().value().PlayerId, 7);

  logins->ClearAuthUser();
  engine::Prefs().SetString("login", R"({"PlayerId":5,"Password":"p"})");
  EXPECT_EQ(logins->GetAuthUser().value().PlayerId, 5);
  // Reading the stored login also removes its key, so it is taken over once.
  EXPECT_FALSE(engine::Prefs().HasKey("login"));

  // Gives the client a pair to lose: adopting player 7 in place of 5 must drop tokens that
  // belonged to the other login.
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
  // Moves the clock, lets the logger send, waits for the sends to finish, and then counts the
  // lines that reached the server's database.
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
  // Written to the engine's log and not to the logger, which still ships it. An engine warning
  // stays behind.
  engine::LogError("from the console");
  engine::LogWarning("not shipped");
  logger.Info("third");

  // Three lines are due, "first", the console error and "third", but the budget is two sends a
  // second. The next check falls in the same second and adds nothing; once a second more has
  // passed the third line goes, and no line is stored twice.
  EXPECT_EQ(shippedAfter(0.1s), "2");
  EXPECT_EQ(shippedAfter(0.1s), "2");
  EXPECT_EQ(shippedAfter(1s), "3");
  // TestBody is the function that GoogleTest makes from TEST_F, so the line names the method that
  // called the logger.
  EXPECT_THAT(Stored("SELECT line FROM log_lines WHERE line LIKE '%first%'"),
              testing::AllOf(HasSubstr(R"("playerId":7)"), HasSubstr(R"("method":"TestBody")"),
                             HasSubstr(R"("stackTrace":null,"story":24})")));
}

TEST(LokiPush, NamesTheInstanceAndCleansItsLabels) {
  // A name after "Instance" in the path wins. Otherwise localhost in any case becomes "local",
  // another address gives its host without the port, and a blank one "unknown".
  for (const auto& [url, name] : {std::pair{"//a.example/Instance/eu-2/", "eu-2"},
                                  {"http://LOCALHOST:80/", "local"},
                                  {"https://a.example:8/x/", "a.example"},
                                  {" ", "unknown"}}) {
    EXPECT_EQ(InstanceName(url), name);
  }
  // The label "level" comes from Level, while the extra field of that name stays inside the line,
  // so neither overwrites the other. The 1500 ms appear as 1500000000 nanoseconds in the entry,
  // and as 1.5 seconds past the epoch in the line. In the app label the outer spaces go and the
  // inner one becomes an underscore; the unset env reads "unknown".
  const QueuedLog log{.Level = "info", .Extra = {{"level", "own"}}, .TimestampUtc = engine::WallClock::Moment(1500ms)};
  EXPECT_THAT(
      LokiPushBody(log, {.app = " my app "}),
      testing::AllOf(HasSubstr(R"({"app":"my_app","env":"unknown","level":"info",)"),
                     HasSubstr(R"([["1500000000","{\"level\":\"own\",)"), HasSubstr("1970-01-01T00:00:01.5000000Z")));
}

}  // namespace
}  // namespace game
