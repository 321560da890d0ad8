/*
 * Tests the HTTP client against real servers on this machine: the hosted content server of the
 * fixture, bare sockets, and a TLS server with a certificate of its own. `Fetch` and `Await` run
 * the world until a reply is there, while `Start` returns a transfer that a test can watch or
 * abort in between. Time in the client is the world's, so tests with real threads have to keep the
 * two clocks together.
 */
#include "engine/platform/FirstFrame.h"
#include "tests/engine/assets/HostedContentTest.h"
#include "tests/engine/net/LoopbackListener.h"
#include "tests/engine/net/SelfSignedServer.h"

namespace engine {
namespace {

class HttpClientTest : public HostedContentTest {
 protected:
  HttpResponse Fetch(const std::string& url) { return world.Await(Get<HttpClient>().Send(HttpRequest::Get(url))); }
};

TEST_F(HttpClientTest, TellsOutcomesApart) {
  WriteFileAtomically(host / "hello.txt", "Привет");
  EXPECT_EQ(Fetch(server.BaseUrl() + "hello.txt").body, "Привет");

  const HttpResponse missing = Fetch(server.BaseUrl() + "missing.txt");
  EXPECT_EQ(missing.outcome, TransferOutcome::ProtocolError);
  EXPECT_EQ(missing.status, 404);

  const HttpResponse localFile = Fetch("file://" + (host / "hello.txt").string());
  EXPECT_EQ(localFile.outcome, TransferOutcome::ConnectionError);
  EXPECT_EQ(localFile.body, "");

  server.Stop();
  EXPECT_EQ(Fetch(server.BaseUrl() + "hello.txt").outcome, TransferOutcome::ConnectionError);
}

TEST_F(HttpClientTest, ADownloadReplacesItsFileOnlyOnSuccessAndAFileThatCannotBeWrittenFailsIt) {
  const std::string bundle(300'000, 'b');
  WriteFileAtomically(host / "big.bundle", bundle);
  // An older file stands at the target, so the test can tell replacing from merely creating.
  WriteFileAtomically(path / "big.bundle", "older");
  HttpRequest request = HttpRequest::Get(server.BaseUrl() + "big.bundle");
  request.saveTo = path / "big.bundle";
  const HttpResponse saved = world.Await(Get<HttpClient>().Send(request));
  EXPECT_TRUE(saved.Succeeded());
  // A body that is saved to a file is not also kept in memory.
  EXPECT_EQ(saved.body, "");
  EXPECT_EQ(ReadFile(path / "big.bundle"), bundle);

  // The same target again, but now the server answers 404. The error page must not overwrite the
  // good file, nor may a partial file stay behind.
  request.url = server.BaseUrl() + "missing.bundle";
  EXPECT_EQ(world.Await(Get<HttpClient>().Send(request)).status, 404);
  EXPECT_EQ(ReadFile(path / "big.bundle"), bundle);
  EXPECT_FALSE(std::filesystem::exists(path / "big.bundle.part"));

  request.saveTo = path / "no-such-folder/big.bundle";
  const HttpResponse unsaved = world.Await(Get<HttpClient>().Send(request));
  EXPECT_EQ(unsaved.outcome, TransferOutcome::DataProcessingError);
  EXPECT_THAT(unsaved.error, testing::HasSubstr("no-such-folder"));
}

TEST_F(HttpClientTest, AFormArrivesAsItWasGiven) {
  // The value holds the characters that have a meaning in form encoding, along with non-Latin
  // letters, so any slip in escaping would change what the server reads.
  const HttpFields fields = {{"name", "Ёж & a+b=100%"}, {"empty", ""}};
  world.Await(Get<HttpClient>().Send(HttpRequest::PostForm(server.BaseUrl() + "0211Php/LoadVersion.php", fields)));
  EXPECT_EQ(server.Requests().at(0).fields, std::map(fields.begin(), fields.end()));
}

TEST_F(HttpClientTest, AnUnansweredRequestCanBeAbortedOrElseTimesOut) {
  server.InjectFault({.kind = localserver::Fault::Kind::kTimeOut});
  // Tells the client how many requests the server is deliberately leaving unanswered.
  Get<HttpClient>().countStalled = [this] { return server.StalledRequests(); };
  const HttpTransfer transfer = Get<HttpClient>().Start(HttpRequest::Get(server.BaseUrl() + "slow.txt"));
  world.RunFor(1s);
  EXPECT_FALSE(transfer.IsDone());

  transfer.Abort();
  EXPECT_EQ(transfer.Response().Value().outcome, TransferOutcome::ConnectionError);

  EXPECT_THAT(Fetch(server.BaseUrl() + "slow.txt").error, testing::HasSubstr("in time"));
  // One second went by before the abort, so the second request was given up after about 60 seconds
  // of the world's time.
  EXPECT_NEAR(RealTime(), 61, 0.1);
  server.ClearFaults();
}

// A large body that goes out over a slow link is no silence, though nothing comes back until it is all sent.
TEST_F(HttpClientTest, ABodyThatKeepsGoingOutIsNoSilence) {
  constexpr std::size_t kBodyBytes = 16 << 20;
  LoopbackListener listener(1);
  std::thread slowReader([&] {
    const int client = listener.Accept();
    std::string head;
    std::array<char, 32 << 10> buffer{};
    std::size_t headBytes = 0;
    std::size_t bytesRead = 0;
    // `headBytes` stays 0 until the blank line that ends the headers is found; only then is the
    // full length known. What was read along with the headers already counts towards the body.
    while (headBytes == 0 || bytesRead < headBytes + kBodyBytes) {
      const ssize_t count = recv(client, buffer.data(), buffer.size(), 0);
      if (count <= 0) break;
      if (headBytes == 0) {
        head.append(buffer.data(), static_cast<std::size_t>(count));
        const std::size_t end = head.find("\r\n\r\n");
        if (end != std::string::npos) headBytes = end + 4;
      }
      bytesRead += static_cast<std::size_t>(count);
      std::this_thread::sleep_for(10ms);  // A slow link.
    }
    constexpr std::string_view kReply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
    // `MSG_NOSIGNAL` turns a connection closed by the client into an error code, where a signal
    // would end the whole test program.
    send(client, kReply.data(), kReply.size(), MSG_NOSIGNAL);
    close(client);
  });
  HttpTransfer transfer = Get<HttpClient>().Start(HttpRequest::Post(
      fmt::format("http://127.0.0.1:{}/save", listener.Port()), "text/plain", std::string(kBodyBytes, 's')));
  const double startedAt = RealTime();
  double longestSilence = 0;
  // Each turn sleeps 0.1 s and moves the world by 0.1 s, so silence measured on the world's clock
  // roughly matches the reader's real pace. The limit of 60 s keeps a stuck transfer from looping
  // forever.
  while (!transfer.IsDone() && RealTime() - startedAt < 60) {
    std::this_thread::sleep_for(100ms);
    world.Step(0.1);
    longestSilence = std::max(longestSilence, transfer.MeasureSilence());
  }
  // The thread uses the locals of this test by reference, and destroying a thread that was not
  // joined ends the program.
  slowReader.join();
  EXPECT_EQ(transfer.Response().Value().body, "ok");
  // The kernel's buffers let the body out in bursts.
  EXPECT_GT(RealTime() - startedAt, 4);
  EXPECT_LT(longestSilence, 2.5);
}

// However many requests the server holds back, the clock waits for one whose body has not all gone: its silence is
// counted from its last byte.
TEST_F(HttpClientTest, TheClockWaitsForABodyThatHasNotAllGone) {
  // Nobody calls `Accept`: the kernel completes the connection and takes in what its buffers hold,
  // then the rest of the body is stuck.
  LoopbackListener unread(1);
  Get<HttpClient>().countStalled = [] { return 1; };
  const HttpTransfer transfer = Get<HttpClient>().Start(HttpRequest::Post(
      fmt::format("http://127.0.0.1:{}/save", unread.Port()), "text/plain", std::string(16 << 20, 's')));
  for (int look = 0; look < 5; ++look) {
    std::this_thread::sleep_for(50ms);
    world.Step(0.1);
    EXPECT_TRUE(Get<HttpClient>().IsBusy());
  }
  EXPECT_LT(transfer.SentBytes(), 16 << 20);
  transfer.Abort();
}

TEST_F(HttpClientTest, RequestsMadeWhileTheFirstFrameIsAwaitedGoOutOnceItIsUp) {
  WriteFileAtomically(host / "hello.txt", "Привет");
  // From here until `Arrived`, requests are held back and the server sees none.
  Get<FirstFrame>().Expect();
  const HttpTransfer early = Get<HttpClient>().Start(HttpRequest::Get(server.BaseUrl() + "hello.txt"));
  const HttpTransfer dropped = Get<HttpClient>().Start(HttpRequest::Get(server.BaseUrl() + "missing.txt"));
  // A request can be aborted while it is still held back. It ends at once and is never sent, so
  // the server counts only the two for `hello.txt`.
  dropped.Abort();
  world.RunFor(0.5s);
  EXPECT_FALSE(early.IsDone());
  EXPECT_THAT(server.Requests(), testing::IsEmpty());
  EXPECT_EQ(dropped.Response().Value().outcome, TransferOutcome::ConnectionError);

  Get<FirstFrame>().Arrived();
  EXPECT_EQ(world.Await(early.Response()).body, "Привет");
  EXPECT_EQ(world.Await(Get<HttpClient>().Send(HttpRequest::Get(server.BaseUrl() + "hello.txt"))).body, "Привет");
  EXPECT_EQ(server.Requests().size(), 2);
}

// Callers rely on the exact form: the mail link puts back "%40" as "@".
TEST(EscapeForUrlTest, KeepsOnlyUnreservedCharacters) {
  EXPECT_EQ(EscapeForUrl(""), "");
  EXPECT_EQ(EscapeForUrl("Az09-._~"), "Az09-._~");
  // A space becomes `%20`, not the `+` of form encoding, and a real plus sign is escaped.
  EXPECT_EQ(EscapeForUrl("a b+c/d@e&f=%"), "a%20b%2Bc%2Fd%40e%26f%3D%25");
  // Escaping goes by UTF-8 byte, so each of the two letters gives two groups.
  EXPECT_EQ(EscapeForUrl("Ёж\n"), "%D0%81%D0%B6%0A");
}

TEST_F(HttpClientTest, AServerWhoseCertificateNoAuthoritySignedIsRefused) {
  const SelfSignedServer impostor;
  const HttpResponse reply = Fetch(fmt::format("https://127.0.0.1:{}/0211Php/LoadVersion.php", impostor.Port()));
  EXPECT_EQ(reply.outcome, TransferOutcome::ConnectionError);
  // A server that could not be reached would give the same outcome, so the text of the error shows
  // that the certificate was the reason.
  EXPECT_THAT(reply.error, testing::HasSubstr("certificate"));
  EXPECT_EQ(reply.body, "");
}

}  // namespace
}  // namespace engine
