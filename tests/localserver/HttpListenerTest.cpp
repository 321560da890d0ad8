#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "localserver/HttpListener.h"
#include "localserver/HttpParsing.h"
#include "tests/localserver/ServerFixture.h"

namespace localserver {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// A raw connection to the server, for requests that no well-behaved client would send. It comes from an address of
/// its own, as an abuser would, unless given another.
class Connection {
 public:
  /// With `receiveBuffer`, the system keeps no more than about that much of a reply that is not read yet.
  explicit Connection(int port, const char* from = "127.0.0.2", int receiveBuffer = 0)
      : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
    if (receiveBuffer > 0) setsockopt(_socket, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    sockaddr_in source{.sin_family = AF_INET};
    inet_pton(AF_INET, from, &source.sin_addr);
    bind(_socket, reinterpret_cast<sockaddr*>(&source), sizeof source);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    const timeval patience{.tv_sec = 5};
    setsockopt(_socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    setsockopt(_socket, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    _isOpen = connect(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  }
  ~Connection() { close(_socket); }
  /// Makes the connection's end a reset, which the server meets as an error on its next write.
  void ResetOnClose() {
    const linger abrupt{.l_onoff = 1, .l_linger = 0};
    setsockopt(_socket, SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  int Socket() const { return _socket; }

  /// False once the server has hung up.
  bool Send(std::string_view bytes) {
    while (_isOpen && !bytes.empty()) {
      const ssize_t sent = send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      _isOpen = sent > 0;
      if (_isOpen) bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return _isOpen;
  }

  /// The status of the reply, or 0 when the server hung up without one.
  int Status() {
    std::string reply(12, '\0');
    const ssize_t received = recv(_socket, reply.data(), reply.size(), MSG_WAITALL);
    return received == 12 && reply.starts_with("HTTP/1.1 ") ? std::stoi(reply.substr(9, 3)) : 0;
  }

  /// All that comes until the server hangs up, or resets the connection.
  std::string Received() {
    std::string received;
    std::string piece(64 << 10, '\0');
    for (ssize_t size = 0; (size = recv(_socket, piece.data(), piece.size(), 0)) > 0;) {
      received.append(piece.data(), static_cast<std::size_t>(size));
    }
    return received;
  }

 private:
  int _socket;
  bool _isOpen = false;
};

std::string Head(const std::string& path, std::size_t bodySize, const std::string& more = "") {
  return fmt::format(
      "POST /{} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
      "Content-Length: {}\r\n{}\r\n",
      path, bodySize, more);
}

/// The times that a thread of this process has gone to sleep so far.
long SleepsSoFar() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_nvcsw;
}

// On a phone the game's own server stands idle nearly all the time, and must not wake the phone while it does.
TEST(IdleListener, SleepsUntilAConnectionComesAndThenKeepsItsDeadline) {
  const HttpListener listener(
      "127.0.0.1", 0, "", [](const HttpListener::Exchange&) { return std::optional<Reply>("ok"); },
      [](std::string_view) { return std::size_t{1024}; }, [](std::string_view) { return false; },
      [](const Request&) { return std::string(); });
  {
    Connection served(listener.Port());
    ASSERT_TRUE(served.Send("GET /anything HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"));
    EXPECT_EQ(served.Status(), 200);
  }
  // Long enough for the server to let the connection go, even had it lingered.
  std::this_thread::sleep_for(1200ms);

  const long before = SleepsSoFar();
  std::this_thread::sleep_for(1s);
  // This thread's own sleep, and room for one more; a watcher that looked round every tenth of a second made ten.
  EXPECT_LE(SleepsSoFar() - before, 2);

  // Woken by a connection, the rounds come again: one that sends nothing is let go at the head's deadline.
  Connection silent(listener.Port());
  const Clock::time_point start = Clock::now();
  EXPECT_EQ(silent.Received(), "");
  EXPECT_GT(Clock::now() - start, 1500ms);
  EXPECT_LT(Clock::now() - start, 3s);
}

class Abuse : public ServerFixture {
 protected:
  /// The longest that an ordinary request took, in milliseconds, while `abuse` ran on `senders` threads.
  std::int64_t SlowestWhile(int senders, const std::function<void(int sender)>& abuse) {
    std::atomic<bool> done = false;
    std::vector<std::jthread> threads;
    for (int sender = 0; sender < senders; ++sender) {
      threads.emplace_back([&, sender] {
        while (!done) abuse(sender);
      });
    }
    std::this_thread::sleep_for(300ms);
    Clock::duration slowest{};
    for (int request = 0; request < 10; ++request) {
      const Clock::time_point start = Clock::now();
      EXPECT_EQ(Ask("LoadBriliantiKey", phone.With()), "200+2+0");
      slowest = std::max(slowest, Clock::now() - start);
      std::this_thread::sleep_for(100ms);
    }
    done = true;
    return slowest / 1ms;
  }

  Phone phone = Register("a");
};

TEST_F(Abuse, SlowSendersHoldUpOnlyThemselves) {
  const auto trickle = [&](int) {
    Connection slow(server->Port());
    slow.Send("POST /0211Php/LoadBriliantiKey.php HTTP/1.1\r\n");
    for (int line = 0; line < 30 && slow.Send("X-Slow: 1\r\n"); ++line) std::this_thread::sleep_for(200ms);
  };
  EXPECT_LT(SlowestWhile(24, trickle), 1000);

  Connection slowBody(server->Port());
  slowBody.Send(Head("0211Php/LoadBriliantiKey.php", 100));
  const Clock::time_point start = Clock::now();
  while (slowBody.Send("x") && Clock::now() - start < 20s) std::this_thread::sleep_for(500ms);
  EXPECT_LT(Clock::now() - start, 8s) << "the body's deadline ends the connection";
}

TEST_F(Abuse, LargeRequestsAreRefusedBeforeTheyFillMemory) {
  Connection manyHeaders(server->Port());
  std::string headers;
  for (int header = 0; header < 100; ++header) headers += fmt::format("X-Many-{}: 1\r\n", header);
  manyHeaders.Send(Head("0211Php/LoadBriliantiKey.php", 0, headers));
  EXPECT_EQ(manyHeaders.Status(), 431);

  Connection longHead(server->Port());
  std::string longHeaders;
  for (int header = 0; header < 40; ++header)
    longHeaders += fmt::format("X-Long-{}: {}\r\n", header, std::string(1000, 'x'));
  longHead.Send(Head("0211Php/LoadBriliantiKey.php", 0, longHeaders));
  const int longHeadStatus = longHead.Status();
  EXPECT_TRUE(longHeadStatus == 431 || longHeadStatus == 0) << longHeadStatus;

  // A small script takes a small body only; even the largest bodies may not fill memory together.
  Connection tooLarge(server->Port());
  tooLarge.Send(Head("0211Php/ZamenitDannnieour.php", 1 << 20));
  EXPECT_EQ(tooLarge.Status(), 413);

  // A form is decoded in the body's own memory, but for the copies of its shorter fields, which count with it: two
  // halves of the largest body are more than one address may hold, one field of that size is not.
  const auto formOf = [&](std::size_t shorter) {
    Connection form(server->Port());
    const std::size_t size = (32 << 20) - 64;
    form.Send(Head("0211Php/progress/migrate.php", size) + "a=" + std::string(shorter, 'x') +
              "&migration=" + std::string(size - shorter - 13, 'x'));
    return form.Status();
  };
  EXPECT_EQ(formOf(16 << 20), 503);
  EXPECT_EQ(formOf(100), 400);

  const auto huge = [&](int) {
    Connection migration(server->Port());
    migration.Send(Head("0211Php/progress/migrate.php", 31 << 20));
    for (int piece = 0; piece < 31 && migration.Send(std::string(1 << 20, 'x')); ++piece) {
      std::this_thread::sleep_for(20ms);
    }
  };
  EXPECT_LT(SlowestWhile(16, huge), 1000);
}

TEST_F(Abuse, SlowPeersOfManyAddressesHoldNoThread) {
  std::ofstream(folder / "host/bundle") << std::string(4 << 20, 'b');
  std::vector<std::unique_ptr<Connection>> slow;
  for (int address = 2; address < 14; ++address) {
    const std::string from = fmt::format("127.0.0.{}", address);
    for (int connection = 0; connection < 16; ++connection) {
      // A body that has barely begun, and a reply that is never read.
      slow.push_back(std::make_unique<Connection>(server->Port(), from.c_str()));
      slow.back()->Send(Head("0211Php/LoadBriliantiKey.php", 60'000) + "i");
      slow.push_back(std::make_unique<Connection>(server->Port(), from.c_str()));
      slow.back()->Send("GET /bundle HTTP/1.1\r\nHost: x\r\n\r\n");
    }
  }
  std::this_thread::sleep_for(300ms);
  for (int request = 0; request < 5; ++request) {
    const Clock::time_point start = Clock::now();
    EXPECT_EQ(Ask("LoadBriliantiKey", phone.With()), "200+2+0");
    EXPECT_LT(Clock::now() - start, 1s);
  }
}

/// The files of long replies that the server holds open: they have no name, or have lost it.
int ReplyFilesOpen(const std::filesystem::path& data) {
  int open = 0;
  for (const auto& descriptor : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code gone;
    const std::string target = std::filesystem::read_symlink(descriptor.path(), gone).string();
    open += target.starts_with(data.string()) && target.ends_with(" (deleted)") ? 1 : 0;
  }
  return open;
}

TEST_F(Abuse, PhonesOnSlowLinksReadTheirProgressWholeAndOnlyStalledReadersAreLetGo) {
  constexpr std::size_t kKiB = 1 << 10;
  struct Reader {
    const char* from;
    std::size_t bytes;
    std::size_t bytesPerSecond;
    /// It takes nothing at first for this long; after `untilFast`, all that comes.
    Clock::duration silentFor{};
    Clock::duration untilFast = 60s;
    bool isCut = false;
    std::size_t received = 0;
  };
  std::vector<Reader> readers = {
      {"127.0.0.2", 700 * kKiB, 32 * kKiB},
      {"127.0.0.3", 1536 * kKiB, 64 * kKiB},
      {"127.0.0.4", 2560 * kKiB, 100 * kKiB},
      // A phone in a tunnel for a while.
      {"127.0.0.5", 700 * kKiB, 64 * kKiB, 10s},
      // Let go once it has taken less than 32 KiB in 15 seconds: what it takes once it reads fast is only what the
      // system kept for it. Longer than the system's buffers, which would take a shorter reply whole.
      {"127.0.0.6", 7 << 20, 1 * kKiB, 0s, 40s, true},
      {"127.0.0.7", 7 << 20, 0, 16s, 16s, true},
  };
  const auto run = [&](Reader& reader, const Phone& owner) {
    const Fields slot = owner.With({{"storyId", "24"}, {"slotId", "0"}});
    Fields save = slot;
    save.insert(
        {{"bookId", "1"}, {"chapterId", "2"}, {"storyStatus", "1"}, {"progress", std::string(reader.bytes, 'p')}});
    ASSERT_EQ(Post("0211Php/progress/updateSlot.php", save).status, 200);
    std::string body;
    for (const auto& [name, value] : slot) body += fmt::format("{}{}={}", body.empty() ? "" : "&", name, value);
    // A phone's small window: the system keeps little of the reply that it has not read.
    Connection connection(server->Port(), reader.from, 16 << 10);
    const timeval patience{.tv_sec = 1};
    setsockopt(connection.Socket(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    ASSERT_TRUE(connection.Send(Head("0211Php/progress/getSlot.php", body.size()) + body));
    const Clock::time_point start = Clock::now();
    std::string piece(4 << 10, '\0');
    while (Clock::now() - start < 60s) {
      const Clock::duration elapsed = Clock::now() - start;
      const std::size_t due =
          elapsed >= reader.untilFast ? piece.size() + reader.received
          : elapsed < reader.silentFor
              ? 0
              : static_cast<std::size_t>(std::chrono::duration<double>(elapsed - reader.silentFor).count() *
                                         static_cast<double>(reader.bytesPerSecond));
      if (due <= reader.received) {
        std::this_thread::sleep_for(20ms);
        continue;
      }
      const ssize_t size = recv(connection.Socket(), piece.data(), std::min(piece.size(), due - reader.received), 0);
      if (size == 0 || (size < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) break;
      if (size > 0) reader.received += static_cast<std::size_t>(size);
    }
  };
  std::vector<Phone> owners;
  for (std::size_t at = 0; at < readers.size(); ++at) {
    now += 20 * 60;  // Past the pace at which one address may register new players.
    owners.push_back(Register(fmt::format("slow-{}", at)));
  }
  std::vector<std::jthread> threads;
  for (std::size_t at = 0; at < readers.size(); ++at) threads.emplace_back([&, at] { run(readers[at], owners[at]); });
  threads.clear();
  for (const Reader& reader : readers) {
    SCOPED_TRACE(fmt::format("{} bytes at {} bytes a second", reader.bytes, reader.bytesPerSecond));
    if (reader.isCut) {
      EXPECT_LT(reader.received, 256 * kKiB);
    } else {
      EXPECT_GT(reader.received, reader.bytes) << "the whole slot came";
    }
  }
  EXPECT_EQ(ReplyFilesOpen(folder / "data"), 0) << "the files of the readers let go are gone";
}

TEST_F(Abuse, ASmallSaveIsTakenWhileLargeBodiesHoldTheirShare) {
  std::vector<std::unique_ptr<Connection>> unfinished;
  for (const char* from : {"127.0.0.2", "127.0.0.3", "127.0.0.4"}) {
    unfinished.push_back(std::make_unique<Connection>(server->Port(), from));
    unfinished.back()->Send(Head("0211Php/progress/migrate.php", 32 << 20) + std::string((32 << 20) - 1, 'x'));
  }
  const Answer save = Post("0211Php/progress/updateSlot.php", phone.With({{"storyId", "24"},
                                                                          {"slotId", "0"},
                                                                          {"bookId", "1"},
                                                                          {"chapterId", "2"},
                                                                          {"storyStatus", "1"},
                                                                          {"progress", "{}"}}));
  EXPECT_EQ(save.status, 200) << save.body;

  // A chunk's size that never ends is refused once it is longer than any real one.
  Connection endless(server->Port());
  endless.Send(
      fmt::format("POST /0211Php/progress/migrate.php HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n"
                  "\r\n1;x={}",
                  std::string(1 << 20, 'a')));
  EXPECT_EQ(endless.Status(), 400);
}

TEST_F(Abuse, AProxyThatNamesItselfGoesOnBeingServed) {
  // A proxy on loopback names itself for every local client; one elsewhere may be named by a client that lies.
  for (const char* trusted : {"127.0.0.5", "127.0.0.1"}) {
    proxy = trusted;
    Reopen();
    for (const std::string named : {trusted, "10.0.0.1", trusted, trusted, "10.0.0.1", "203.0.113.9, 127.0.0.1"}) {
      Connection through(server->Port(), trusted);
      through.Send(Head("0211Php/LoadVersion.php", 4, "X-Forwarded-For: " + named + "\r\n") + "id=1");
      EXPECT_EQ(through.Status(), 200) << trusted << " naming " << named;
    }
  }

  // A client behind the proxy has as many connections as an address, and one more is refused, even one that hangs up
  // before it hears so; other clients of the proxy go on.
  const auto through = [&](const char* client, bool isWhole) {
    auto connection = std::make_unique<Connection>(server->Port(), proxy.c_str());
    connection->Send(Head("0211Php/LoadVersion.php", 4, fmt::format("X-Forwarded-For: {}\r\n", client)) +
                     (isWhole ? "id=1" : ""));
    return connection;
  };
  std::vector<std::unique_ptr<Connection>> unfinished;
  for (int connection = 0; connection < 512; ++connection) unfinished.push_back(through("10.0.0.7", false));
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(through("10.0.0.7", true)->Status(), 503);
  for (int hangUp = 0; hangUp < 20; ++hangUp) through("10.0.0.7", true)->ResetOnClose();
  EXPECT_EQ(through("10.0.0.8", true)->Status(), 200);
}

TEST_F(Abuse, AReplyArrivesWholeThoughTheClientSentMoreAfterItsRequest) {
  std::ofstream(folder / "host/bundle") << std::string(9'728 << 10, 'b');
  const Fields slot = phone.With({{"storyId", "24"}, {"slotId", "0"}});
  Fields save = slot;
  save.insert({{"bookId", "1"}, {"chapterId", "2"}, {"storyStatus", "1"}, {"progress", std::string(4 << 20, 'p')}});
  ASSERT_EQ(Post("0211Php/progress/updateSlot.php", save).status, 200);
  std::string form;
  for (const auto& [name, value] : slot) form += fmt::format("{}{}={}", form.empty() ? "" : "&", name, value);

  struct Case {
    const char* what;
    std::string sent;
    std::size_t least;
  };
  const std::string getBundle = "GET /bundle HTTP/1.1\r\nHost: x\r\n\r\n";
  for (const auto& [what, sent, least] : std::vector<Case>{
           {"a second request", getBundle + getBundle, 9'728 << 10},
           {"a line end after the body", Head("0211Php/progress/getSlot.php", form.size()) + form + "\r\n", 4 << 20},
       }) {
    Connection client(server->Port());
    client.Send(sent);
    // The reply fills the system's buffers while nothing is read.
    std::this_thread::sleep_for(300ms);
    const std::string reply = client.Received();
    const std::size_t headEnd = reply.find("\r\n\r\n");
    ASSERT_NE(headEnd, std::string::npos) << what;
    const std::size_t length = reply.find("Content-Length: ");
    ASSERT_LT(length, headEnd) << what;
    const std::size_t declared = std::stoul(reply.substr(length + 16));
    EXPECT_GE(declared, least) << what;
    EXPECT_EQ(reply.size() - headEnd - 4, declared) << what;
  }
}

TEST_F(Abuse, UnusualButReadableHeadsAreAnsweredAndContradictoryOnesRefused) {
  struct Case {
    const char* what;
    std::string sent;
    int status;
  };
  const std::string version = "POST /0211Php/LoadVersion.php HTTP/1.1\r\nHost: x\r\n";
  const std::string form = "Content-Type: application/x-www-form-urlencoded\r\n";
  for (const auto& [what, sent, status] : std::vector<Case>{
           {"two lengths that differ", version + form + "Content-Length: 4\r\nContent-Length: 40\r\n\r\nid=1", 400},
           {"two lengths that agree", version + form + "Content-Length: 4\r\ncontent-length: 4\r\n\r\nid=1", 200},
           {"a wish to be told to go on, in capitals",
            version + form + "Content-Length: 4\r\nExpect: 100-Continue\r\n\r\n", 100},
           {"lines that end without a CR",
            "POST /0211Php/LoadVersion.php HTTP/1.1\nHost: x\nContent-Type: application/x-www-form-urlencoded\n"
            "Content-Length: 4\n\nid=1",
            200},
           {"a chunk-size line as long as may be",
            version + form + "Transfer-Encoding: chunked\r\n\r\n4;" + std::string(kMaxChunkLine - 2, 'x') +
                "\r\nid=1\r\n0\r\n\r\n",
            200},
       }) {
    Connection client(server->Port());
    client.Send(sent);
    EXPECT_EQ(client.Status(), status) << what;
  }
}

TEST_F(Abuse, DownloadsAreRefusedAsBusyWhenTheirFilesWouldTakeTheLastDescriptors) {
  // Each download holds its connection and its file. The clients' own sockets lie far above the server's limit, so that
  // only the server's descriptors press against it: their connections take almost all that it may have, and then all
  // ask for a file at once.
  std::ofstream(folder / "host/bundle") << std::string(1 << 20, 'b');
  constexpr int kDownloads = 620;
  constexpr int kServersLimit = 1'024;
  rlimit descriptors{};
  getrlimit(RLIMIT_NOFILE, &descriptors);
  const rlimit original = descriptors;
  descriptors.rlim_cur = std::min<rlim_t>(descriptors.rlim_max, 1 << 16);
  const int high = static_cast<int>(descriptors.rlim_cur) - kDownloads;
  ASSERT_GT(high, 2 * kServersLimit) << "the hard limit of descriptors is too low for this test";
  setrlimit(RLIMIT_NOFILE, &descriptors);
  std::vector<int> clients;
  for (int download = 0; download < kDownloads; ++download) {
    const int opened = socket(AF_INET, SOCK_STREAM, 0);
    clients.push_back(fcntl(opened, F_DUPFD_CLOEXEC, high));
    close(opened);
    // A small window, so that a reply that is not read holds its file.
    const int small = 4096;
    setsockopt(clients.back(), SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    sockaddr_in source{.sin_family = AF_INET};
    inet_pton(AF_INET, download % 2 ? "127.0.0.2" : "127.0.0.3", &source.sin_addr);
    bind(clients.back(), reinterpret_cast<sockaddr*>(&source), sizeof source);
  }
  descriptors.rlim_cur = rlim_t{kServersLimit};
  setrlimit(RLIMIT_NOFILE, &descriptors);
  Reopen();

  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(server->Port()))};
  inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
  const auto sendOn = [](int client, std::string_view bytes) {
    send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  };
  for (const int client : clients) {
    connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address);
    sendOn(client, "GET /bundle HTTP/1.1\r\n");
  }
  std::this_thread::sleep_for(500ms);
  for (const int client : clients) sendOn(client, "Host: x\r\n\r\n");

  std::map<int, int> statuses;
  const Clock::time_point deadline = Clock::now() + 5s;
  for (const int client : clients) {
    const auto left = std::max<std::int64_t>((deadline - Clock::now()) / 1us, 1'000);
    const timeval patience{.tv_sec = left / 1'000'000, .tv_usec = left % 1'000'000};
    setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    std::string reply(12, '\0');
    const ssize_t received = recv(client, reply.data(), reply.size(), MSG_WAITALL);
    ++statuses[received == 12 ? std::stoi(reply.substr(9, 3)) : 0];
  }
  for (const int client : clients) close(client);
  setrlimit(RLIMIT_NOFILE, &original);
  EXPECT_GT(statuses[200], 0) << ::testing::PrintToString(statuses);
  EXPECT_GT(statuses[503], 0) << ::testing::PrintToString(statuses);
  EXPECT_EQ(statuses[200] + statuses[503], kDownloads) << ::testing::PrintToString(statuses);
}

TEST_F(Abuse, LogPushesAreBoundedAndQuick) {
  const Fields signedIn = {{"Authorization", "Basic Z2FtZTpzZWNyZXQ="}};
  const auto pushOf = [](int entries) {
    std::string values;
    for (int entry = 0; entry < entries; ++entry)
      values += fmt::format(R"({}["{}","line {}"])", entry ? "," : "", entry, entry);
    return fmt::format(R"({{"streams":[{{"stream":{{"level":"info"}},"values":[{}]}}]}})", values);
  };
  EXPECT_EQ(PostBody("loki/api/v1/push", pushOf(101), signedIn).status, 400);
  for (const char* malformed :
       {"{", R"({"streams":[{"stream":{},"values":[["1",2]]}]})", R"({"streams":["x"]})",
        R"({"streams":[{"stream":{},"values":"ab"}]})", R"({"streams":[{"stream":{},"values":["ab"]}]})",
        R"({"streams":[{"values":[["1","a"]]}]})"}) {
    EXPECT_EQ(PostBody("loki/api/v1/push", malformed, signedIn).status, 400) << malformed;
  }
  EXPECT_EQ(PostBody("loki/api/v1/push", pushOf(100), signedIn).status, 204);
  EXPECT_EQ(server->Sql("SELECT count(*), max(line), min(source) FROM log_lines"),
            (std::vector<std::vector<std::string>>{{"100", "line 99", R"({"level":"info"})"}}));

  const std::string full = pushOf(100);
  const auto flood = [&](int) { PostBody("loki/api/v1/push", full, signedIn); };
  EXPECT_LT(SlowestWhile(3, flood), 1000);
}

}  // namespace
}  // namespace localserver
