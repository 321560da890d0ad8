/*
 * Drives a running server over HTTP and checks both its replies and, through `Sql`, the rows that
 * they leave behind. Time moves only when a test adds to `now`, so the limits by the minute are
 * exact. A change to `proxy` or `minFreeDiskBytes` counts from the next `Reopen`. The tests of a
 * full disk run in child processes that mount a small disk, while those of a limit on file size
 * set it in this process for the length of a block.
 */
#include <fcntl.h>
#include <httplib.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <future>
#include <sstream>
#include <thread>

#include "localserver/Listening.h"
#include "tests/engine/FilledDisk.h"
#include "tests/localserver/ServerFixture.h"

namespace localserver {
namespace {

using ServerTest = ServerFixture;

TEST_F(ServerTest, ServesContentAndNothingOutsideIt) {
  std::filesystem::create_directory(folder / "host/stories");
  std::ofstream(folder / "host/stories/24 en.json") << "{}";
  // Lies beside "host", so a path that climbed out of the content folder would find a real file.
  // Without it the 404s below would prove nothing.
  std::ofstream(folder / "secret.txt") << "secret";

  EXPECT_EQ(Get("/stories/24%20en.json?v=2").body, "{}");
  for (const std::string& path : std::vector<std::string>{
           "/../secret.txt", "/stories/../../secret.txt", "/%2e%2e/secret.txt", "/stories%2f..%2f..%2fsecret.txt",
           "/" + (folder / "secret.txt").string(), "/stories/24%20en.json%00x", "/stories", "/missing"}) {
    EXPECT_EQ(Get(path).status, 404) << path;
  }
}

TEST_F(ServerTest, ARangeIsOnePartOfTheFileAndSeveralAreTheWholeFileOnce) {
  std::ofstream(folder / "host/bundle") << "0123456789";
  struct Case {
    std::string range;
    int status;
    std::string body;
  };
  // Each digit is its own offset, and both ends of a range count: "bytes=2-4" gives "234". An end
  // past the file is cut to it, a start at the size of 10 gives 416, and a range that runs
  // backwards is ignored, which gives the whole file.
  for (const auto& [range, status, body] : std::vector<Case>{{"bytes=2-4", 206, "234"},
                                                             {"bytes=7-", 206, "789"},
                                                             {"bytes=-2", 206, "89"},
                                                             {"bytes=8-100", 206, "89"},
                                                             {"bytes=0-,0-,0-", 200, "0123456789"},
                                                             {"bytes=0-1,1-2", 200, "0123456789"},
                                                             {"bytes=10-", 416, ""},
                                                             {"bytes=5-2", 200, "0123456789"}}) {
    const Answer answer = Get("/bundle", {{"Range", range}});
    EXPECT_EQ(answer.status, status) << range;
    EXPECT_EQ(answer.body, body) << range;
  }

  // A file of many pieces, whole and in part.
  std::string large(300'000, '\0');
  // The pattern repeats after 251 bytes, a prime, so a piece of a round size that was sent twice
  // or in the wrong place would not match by chance.
  for (std::size_t at = 0; at < large.size(); ++at) large[at] = static_cast<char>(at * 7 % 251);
  std::ofstream(folder / "host/bundle", std::ios::binary) << large;
  // Compared within `EXPECT_TRUE`, so that a failure does not print 300,000 bytes.
  EXPECT_TRUE(Get("/bundle").body == large);
  // Both ends count, hence 230000 - 65000 + 1 = 165001 bytes.
  EXPECT_TRUE(Get("/bundle", {{"Range", "bytes=65000-230000"}}).body == large.substr(65000, 165001));
}

TEST_F(ServerTest, EndsOfChaptersAreCountedForOfferedStoriesAndAFewAMinuteFromOneAddress) {
  const auto count = [&](const std::string& story, const std::string& chapter) {
    return Post("VeskaPhp/SendEndChapterStatistic.php", {{"Story", story}, {"Book", "1"}, {"Seria", chapter}}).status;
  };
  // Neither of these two uses up the minute's allowance, since 60 more are still counted below.
  EXPECT_EQ(count("1000", "1"), 404);
  EXPECT_EQ(count("24", "1001"), 400);
  int counted = 0;
  // The clock stands still during the loop, so all 70 fall into one minute: chapters 0 to 59 are
  // counted and the last ten are refused.
  for (int chapter = 0; chapter < 70; ++chapter) counted += count("24", std::to_string(chapter)) == 200;
  EXPECT_EQ(counted, 60);
  EXPECT_EQ(count("24", "1"), 429);
  now += 60;
  EXPECT_EQ(count("24", "1"), 200);
  // The 60 chapters have a row each. Chapter 1 was counted again after the minute had passed, so
  // the times add up to 59 + 2 = 61.
  EXPECT_EQ(server->Sql("SELECT sum(times), count(*) FROM finished_chapters"),
            (std::vector<std::vector<std::string>>{{"61", "60"}}));
}

TEST_F(ServerTest, OnlyItsProxyNamesTheClientWhoseLimitsCount) {
  const auto count = [&](const std::string& client) {
    return Post("VeskaPhp/SendEndChapterStatistic.php", {{"Story", "24"}, {"Book", "1"}, {"Seria", "1"}},
                {{"X-Forwarded-For", "203.0.113.9, " + client}})
        .status;
  };
  for (const std::string& trusted : {"", "127.0.0.1"}) {
    proxy = trusted;
    Reopen();
    // The senders are kept in the database and outlive `Reopen`, so the first round's 60 would
    // otherwise count against the second.
    server->Sql("DELETE FROM statistic_senders");
    for (int sent = 0; sent < 60; ++sent) count("10.0.0.1");
    EXPECT_EQ(count("10.0.0.1"), 429) << trusted;
    // With no proxy named, both clients are the one loopback address, whose allowance is used up.
    // With it, the second client has an allowance of its own.
    EXPECT_EQ(count("10.0.0.2"), trusted.empty() ? 429 : 200) << "a client of its own behind the proxy " << trusted;
  }
}

TEST_F(ServerTest, BadRequestsGetACodedErrorAndChangeNothing) {
  const Phone phone = Register("a");
  // In turn: a field is missing, is not a number, is below zero, is too large, and a field that
  // the script does not need is not UTF-8. `With` adds valid names of the phone, so that these
  // faults alone cause the refusal.
  const std::vector<Fields> bad = {
      {{"bril", "5"}},
      {{"bril", "5"}, {"Kluchi", "1; DROP TABLE players"}},
      {{"bril", "5"}, {"Kluchi", "-1"}},
      {{"bril", "99999999999"}, {"Kluchi", "1"}},
      {{"bril", "5"}, {"Kluchi", "1"}, {"note", "\xff"}},
  };
  for (const Fields& fields : bad) EXPECT_EQ(ErrorOf("ZamenitDannnieour", phone.With(fields)), 201);
  // Refused before it has all arrived, so the reply may be lost to the client that is still sending.
  const int tooLarge = Post("0211Php/ZamenitDannnieour.php",
                            phone.With({{"bril", "5"}, {"Kluchi", "1"}, {"note", std::string(1 << 20, 'x')}}))
                           .status;
  EXPECT_TRUE(tooLarge == 413 || tooLarge == 0) << tooLarge;

  EXPECT_EQ(ErrorOf("NoSuchScript", {}), 401);
  // The balance of a new player, so none of the requests above has set its 5 and 1.
  EXPECT_EQ(Ask("LoadBriliantiKey", phone.With()), "200+2+0");
}

TEST_F(ServerTest, FormsAreDecodedAsTheyWereEncodedAndMustBeUtf8) {
  const Phone phone = Register("a");
  const std::string run(20, 'r');
  // An escape that is cut short or is not hexadecimal stays as it is written: in "%zz%%41" the
  // first two percent signs are text, and "%41" after them is still decoded to "A". The runs of 20
  // letters put escapes deep in a text as well as at its start.
  const std::vector<std::pair<std::string, std::string>> decoded = {
      {"a+b", "a b"},
      {"%41%e2%82%ac", "A\u20ac"},
      {"%D0%BB%D0%B8%D1%81", "\u043b\u0438\u0441"},
      {"100%", "100%"},
      {"%4", "%4"},
      {"%zz%%41", "%zz%A"},
      {run + "%20" + run + "+" + run + "%2B", run + " " + run + " " + run + "+"},
      {run + "%C3%A9" + run + "%F0%9F%8C%99" + run, run + "\u00e9" + run + "\U0001F319" + run},
  };
  for (const auto& [encoded, text] : decoded) {
    // Goes through `PostBody`, because `Post` would encode the text once more and the server would
    // give back the escapes themselves.
    const Answer answer = PostBody("0211Php/SendLogInfo.php", "id=" + phone.id + "&OurId=a&logInfo=" + encoded,
                                   {{"Content-Type", "application/x-www-form-urlencoded"}});
    EXPECT_EQ(answer.body, "true") << encoded;
    EXPECT_EQ(server->Sql("SELECT line FROM log_lines ORDER BY id DESC LIMIT 1")[0][0], text) << encoded;
  }
  // In turn: a byte that UTF-8 never uses, a character cut short, the same after plain text, a
  // surrogate, a lead byte followed by an ordinary character, and a slash written in two bytes
  // instead of one.
  for (const std::string& encoded :
       std::vector<std::string>{"%FF", "%C3", run + "%E2%82", "%ED%A0%80", run + "%C3%28" + run, "%C0%AF"}) {
    const Answer answer = PostBody("0211Php/SendLogInfo.php", "id=" + phone.id + "&OurId=a&logInfo=" + encoded,
                                   {{"Content-Type", "application/x-www-form-urlencoded"}});
    EXPECT_EQ(answer.status, 400) << encoded;
  }
}

TEST_F(ServerTest, ConcurrentRegistrationsOfOneDeviceMakeOnePlayer) {
  std::vector<std::jthread> clients;
  for (int i = 0; i < 24; ++i) {
    // Twelve threads register each device. The second name holds quotes that would change the
    // meaning of a statement it was pasted into, so it must be stored as plain text to count as
    // one more player.
    clients.emplace_back([this, i] { Register(i % 2 == 0 ? "a" : "b' OR '1'='1"); });
  }
  // Destroying a `jthread` joins it, so all the registrations have ended before the players are
  // counted.
  clients.clear();

  EXPECT_EQ(server->Sql("SELECT count(*) FROM players")[0][0], "2");
}

TEST_F(ServerTest, OneAddressMakesAFewNewPlayersAtOnceAndThenOneEachTwentyMinutes) {
  const auto join = [&](const std::string& device, const std::string& client) {
    return Post("0211Php/AllInsertNewPlayerWhitoutemail.php",
                {{"OurId", device}, {"accountType", "1"}, {"accountId", device}}, {{"X-Forwarded-For", client}})
        .status;
  };
  // Trusting the loopback address lets one test play several clients by the header alone.
  proxy = "127.0.0.1";
  Reopen();
  for (const char* device : {"a", "b", "c"}) EXPECT_EQ(join(device, "10.0.0.1"), 200) << device;
  EXPECT_EQ(join("d", "10.0.0.1"), 429);
  EXPECT_EQ(join("a", "10.0.0.1"), 200) << "a known device is no new player";
  EXPECT_EQ(join("d", "10.0.0.2"), 200) << "another client behind the proxy";
  // Twenty minutes earn one new player rather than another three: "e" gets in and "f" does not.
  now += 20 * 60;
  EXPECT_EQ(join("e", "10.0.0.1"), 200);
  EXPECT_EQ(join("f", "10.0.0.1"), 429);
  // These are a, b, c and e from the first client and d from the second. The refused tries and the
  // second call for "a" added none.
  EXPECT_EQ(server->Sql("SELECT count(*) FROM players")[0][0], "5");
}

TEST_F(ServerTest, OnADiskShortOfItsFloorWritesAreRefusedAndReadsGoOn) {
  const Phone phone = Register("a");
  // Fetched while there is still room, to be used under the floor in the last case below.
  const std::string refreshToken =
      Member(Ask("auth/refreshRefreshingToken", {{"playerId", phone.id}, {"password", phone.device}}), "/RefreshToken");
  // No disk has this much free, so the server finds itself short whatever machine the test runs
  // on.
  minFreeDiskBytes = std::numeric_limits<std::uint64_t>::max();
  Reopen();
  // Captures from here to the count of lines below, so whatever the server logs in between counts
  // toward the one line.
  testing::internal::CaptureStderr();
  const Answer refused = Post("0211Php/ZamenitDannnieour.php", phone.With({{"bril", "5"}, {"Kluchi", "1"}}));
  EXPECT_EQ(refused.status, 503);
  EXPECT_EQ(Member(refused.body, "/Code"), "501");
  EXPECT_EQ(ErrorOf("AllInsertNewPlayerWhitoutemail", {{"OurId", "b"}, {"accountType", "1"}, {"accountId", "b"}}), 501);
  EXPECT_EQ(Ask("LoadVersion"), "1#####0");
  EXPECT_EQ(Ask("LoadBriliantiKey", phone.With()), "200+2+0");

  // What makes the data grow waits for room; what only reads, and what lets a known player in, goes on.
  const Fields save = phone.With({{"storyId", "24"},
                                  {"slotId", "0"},
                                  {"bookId", "1"},
                                  {"chapterId", "1"},
                                  {"storyStatus", "1"},
                                  {"progress", "{}"}});
  const auto wheel = [&](Fields fields) {
    // `insert` keeps what the case gave, so these only fill up the fields that the wheel's scripts
    // ask for.
    fields.insert({{"RestoredString", "1-1"}, {"isTimeRunning", "1"}, {"timerDatePost", "3"}});
    return phone.With(fields);
  };
  struct Case {
    std::string path;
    Fields fields;
    bool isRefused;
  };
  for (const auto& [path, fields, isRefused] : std::vector<Case>{
           {"0211Php/progress/updateSlot.php", save, true},
           {"0211Php/progress/migrate.php", phone.With({{"migration", "{}"}}), true},
           {"0211Php/LoadBlockAccount.php", phone.With(), false},
           {"0211Php/LoadProverkatelefona.php", {{"id", phone.id}}, false},
           {"0211Php/jigsaw/getJigsaws.php", phone.With(), false},
           {"0211Php/LoadPromoCode.php", phone.With(), false},
           {"0211Php/PriceCheck.php", phone.With({{"Price", "1"}}), false},
           {"VeskaPhp/ServerTime.php", {}, false},
           {"VeskaPhp/FortuneStatistic.php", phone.With(), false},
           // The wheel's scripts that get or set only read when they get.
           {"VeskaPhp/OpenFortuneWheel.php", wheel({{"GetOrSet", "0"}, {"isGet", "1"}}), false},
           {"VeskaPhp/OpenFortuneWheel.php", wheel({{"GetOrSet", "0"}, {"isGet", "0"}}), true},
           {"VeskaPhp/OpenFortuneWheel.php", wheel({{"GetOrSet", "1"}, {"isGet", "1"}}), true},
           {"VeskaPhp/SetOrGetTimeIsRunnigValue100424.php", wheel({{"isGet", "1"}}), false},
           {"VeskaPhp/SetOrGetTimeIsRunnigValue100424.php", wheel({{"isGet", "0"}}), true},
           {"VeskaPhp/CreateOrGetDateTimerFortune.php", wheel({{"isGet", "1"}}), false},
           {"VeskaPhp/CreateOrGetDateTimerFortune.php", wheel({{"isGet", "0"}}), true},
           {"VeskaPhp/RestoredSuperPrize280425.php", wheel({{"GetOrSet", "0"}}), false},
           {"VeskaPhp/RestoredSuperPrize280425.php", wheel({{"GetOrSet", "1"}}), true},
           {"0211Php/AllInsertNewPlayerWhitoutemail.php",
            {{"OurId", phone.device}, {"accountType", "1"}, {"accountId", phone.device}},
            false},
           {"0211Php/auth/refreshRefreshingToken.php", {{"playerId", phone.id}, {"password", phone.device}}, false},
           {"0211Php/auth/refreshAccessToken.php", {{"refreshToken", refreshToken}}, false},
       }) {
    const Answer answer = Post(path, fields);
    EXPECT_EQ(answer.status, isRefused ? 503 : 200) << path << ": " << answer.body;
  }
  EXPECT_EQ(Member(Ask("AllInsertNewPlayerWhitoutemail",
                       {{"OurId", phone.device}, {"accountType", "1"}, {"accountId", phone.device}}),
                   "/PlayerId"),
            phone.id);
  EXPECT_EQ(server->Sql("SELECT count(*) FROM players")[0][0], "1");
  // The wheel's scripts that answered 200 must not have stored a row on the way, which their
  // status alone would not show.
  EXPECT_EQ(server->Sql("SELECT (SELECT count(*) FROM wheels) + (SELECT count(*) FROM won_prizes)")[0][0], "0");
  const std::string logged = testing::internal::GetCapturedStderr();
  // Nine writes were refused above, two before the table and seven in it.
  EXPECT_EQ(std::ranges::count(logged, '\n'), 1) << "said once, however many writes it refuses: " << logged;
  EXPECT_NE(logged.find("writes are refused"), std::string::npos) << logged;

  minFreeDiskBytes = 0;
  Reopen();
  EXPECT_EQ(Ask("ZamenitDannnieour", phone.With({{"bril", "5"}, {"Kluchi", "1"}})), "true");
}

/// Makes a small disk of its own over the temporary folder, in a mount namespace of the process's own, where it stays
/// the user that it was.
bool MountSmallDisk() {
  // Both are read before `unshare`: in a new user namespace that has no map yet, the process would
  // see the overflow ids instead of its own.
  const uid_t user = getuid();
  const gid_t group = getgid();
  // The new user namespace gives the process the right to mount in its new mount namespace without
  // being root. The kernel refuses it to a process with more than one thread.
  if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
  // Must come before the map of groups, which the kernel does not let an unprivileged process
  // write until `setgroups` is denied.
  std::ofstream("/proc/self/setgroups") << "deny";
  if (!(std::ofstream("/proc/self/uid_map") << user << ' ' << user << " 1") ||
      !(std::ofstream("/proc/self/gid_map") << group << ' ' << group << " 1")) {
    return false;
  }
  // Private mounts come first, so that the small disk does not spread to the rest of the machine.
  // It then hides what the temporary folder held, for this process and its children.
  return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
         mount("fablewick-test", testing::TempDir().c_str(), "tmpfs", 0, "size=16m") == 0;
}

// Tries it in a child, because the namespaces cannot be left again and the test process must keep
// its own. The child has only the thread that forked, as `unshare` needs.
bool CanMountSmallDisk() {
  const pid_t child = fork();
  // `_exit` skips the exit handlers and buffers that the child has inherited from the test
  // process.
  if (child == 0) _exit(MountSmallDisk() ? 0 : 1);
  int status = 0;
  waitpid(child, &status, 0);
  // A child that was ended by a signal counts as one that could not mount.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// A server without a floor of free disk, as the game's own is, on a small disk of its own.
class SmallDisk : public ServerFixture {
 public:
  // `testing::Test` leaves this pure virtual. An empty body lets the class be made by hand,
  // outside a test of its own.
  void TestBody() override {}

  /// Fills the disk, and saves what there is no room for: says how the server answered.
  [[noreturn]] void SaveBeyondIt() {
    minFreeDiskBytes = 0;
    Reopen();
    const Phone phone = Register("a");
    // Opened after the registration, which still needs room. Each block of 4096 bytes is flushed
    // at once, so the loop below ends at the first one that the disk cannot take.
    std::ofstream filler(folder / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), block.size()).flush()) continue;
    const Answer saved = Post("0211Php/progress/updateSlot.php", phone.With({{"storyId", "24"},
                                                                             {"slotId", "0"},
                                                                             {"bookId", "1"},
                                                                             {"chapterId", "2"},
                                                                             {"storyStatus", "1"},
                                                                             {"progress", std::string(1 << 20, 'p')}}));
    // Goes to standard error, because that is the text which `EXPECT_EXIT` matches in the child.
    std::cerr << saved.status << " " << saved.body << std::endl;
    // Leaves without destructors, so the folder is not removed here. The small disk goes with the
    // process's mount namespace.
    _exit(0);
  }

  /// Saves a long progress while there is room, fills the disk, and loads it: says how the server answered.
  [[noreturn]] void ReadAfterItFills() {
    minFreeDiskBytes = 0;
    Reopen();
    const Phone phone = Register("a");
    const std::string progress(1 << 20, 'p');
    const Answer saved = Post("0211Php/progress/updateSlot.php", phone.With({{"storyId", "24"},
                                                                             {"slotId", "0"},
                                                                             {"bookId", "1"},
                                                                             {"chapterId", "2"},
                                                                             {"storyStatus", "1"},
                                                                             {"progress", progress}}));
    // Any exit code but 0 fails the test, so a save that did not work is not mistaken for a load
    // without its progress.
    if (saved.status != 200) _exit(1);
    std::ofstream filler(folder / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), block.size()).flush()) continue;
    const Answer loaded = Post("0211Php/progress/loadProgress.php", phone.With());
    // Looks for the whole mebibyte in the reply and prints one word for it, which keeps the
    // child's output short.
    std::cerr << loaded.status << (loaded.body.find(progress) != std::string::npos ? " whole" : " without it")
              << std::endl;
    _exit(0);
  }
};

[[noreturn]] void SaveOnAFullDisk() {
  // Must come before the fixture is made, as its constructor already creates the server's folder
  // in the place that the small disk covers.
  if (!MountSmallDisk()) _exit(1);
  SmallDisk().SaveBeyondIt();
}

[[noreturn]] void ReadOnAFullDisk() {
  if (!MountSmallDisk()) _exit(1);
  SmallDisk().ReadAfterItFills();
}

TEST(ServerOnAFullDisk, ALongReadIsAnsweredWholeThoughItsReplyFindsNoRoomOnTheDisk) {
  if (!CanMountSmallDisk()) GTEST_SKIP() << "this machine gives a test no disk of its own";
  // In this style the child runs the test program afresh instead of going on from a fork of a
  // process that may have threads, which matters to `unshare` in `MountSmallDisk`.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(ReadOnAFullDisk(), testing::ExitedWithCode(0), "200 whole");
}

TEST(ServerOnAFullDisk, AWriteThatFailsForWantOfRoomIsRefusedAsTheFloorRefusesIt) {
  if (!CanMountSmallDisk()) GTEST_SKIP() << "this machine gives a test no disk of its own";
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The expected text is a regular expression, hence the escaped braces. Status and code are those
  // that a server below its floor of free disk gives.
  EXPECT_EXIT(SaveOnAFullDisk(), testing::ExitedWithCode(0),
              R"(503 \{"Code":501,"Message":"the server's disk is full: it takes no changes for now"\})");
}

TEST_F(ServerTest, UnderALimitOnFileSizeAWriteThatWouldPassItIsRefusedAsOnAFullDisk) {
  minFreeDiskBytes = 0;
  Reopen();
  const Phone phone = Register("a");
  const auto save = [&](const std::string& slotId, std::size_t bytes) {
    return Post("0211Php/progress/updateSlot.php", phone.With({{"storyId", "24"},
                                                               {"slotId", slotId},
                                                               {"bookId", "1"},
                                                               {"chapterId", "2"},
                                                               {"storyStatus", "1"},
                                                               {"progress", std::string(bytes, 'p')}}));
  };
  constexpr std::size_t kLimit = 1 << 20;
  // Puts half a mebibyte into the data first, so that the limit of 256 KiB further down is one
  // that they have already outgrown.
  ASSERT_EQ(save("1", kLimit / 2).status, 200);
  {
    // As the server's own program runs: a write past the limit fails rather than ending the process.
    const engine::FilledDisk limit(kLimit);
    testing::internal::CaptureStderr();
    // The script itself takes two mebibytes, as the last save of this test shows, so the refusal
    // comes from the limit alone.
    const Answer refused = save("0", 2 * kLimit);
    EXPECT_EQ(refused.status, 503);
    EXPECT_EQ(Member(refused.body, "/Code"), "501");
    EXPECT_EQ(Member(refused.body, "/Message"), "the server's disk is full: it takes no changes for now");
    EXPECT_EQ(Ask("LoadVersion"), "1#####0");
    EXPECT_EQ(save("0", 100 << 10).status, 200) << "a write that fits goes on";
    {
      // Under a limit that the data have outgrown, what is written might never be copied into the database's file.
      const engine::FilledDisk lower(kLimit / 4);
      // Ten bytes would fit by themselves. They are refused because of the size that the data
      // already have.
      EXPECT_EQ(save("0", 10).status, 503);
      // A reply that no file may hold can never be made.
      const Answer load = Post("0211Php/progress/loadProgress.php", phone.With());
      EXPECT_EQ(load.status, 500) << load.body;
      EXPECT_EQ(Member(load.body, "/Code"), "501");
    }
    EXPECT_EQ(save("0", 100 << 10).status, 200) << "once the limit is raised again";
    const std::string logged = testing::internal::GetCapturedStderr();
    // 1 << 20 bytes are 1024 KiB. A limit that is not a whole number of KiB is named in bytes,
    // which the test of the log below relies on.
    EXPECT_NE(logged.find("a write failed past the limit on file size of 1024 KiB"), std::string::npos) << logged;
    EXPECT_NE(logged.find("the database holds"), std::string::npos) << logged;
    EXPECT_NE(logged.find("a long reply met the limit on file size"), std::string::npos) << logged;
  }
  EXPECT_EQ(save("0", 2 * kLimit).status, 200) << "once the limit is lifted";
  // The save after the limit replaced the 100 KiB in slot 0 and is there in full: 2,097,152 bytes.
  EXPECT_EQ(server->Sql("SELECT length(progress) FROM slots WHERE story_id = 24 AND slot_id = 0")[0][0],
            std::to_string(2 * kLimit));
  EXPECT_EQ(Post("0211Php/progress/loadProgress.php", phone.With()).status, 200);
}

/// For as long as it lives, standard error goes on at the end of `file`, opened as a host's `2>>` opens it, or its
/// `2>` without `O_APPEND`.
class StandardErrorOnFile {
 public:
  // `appends` is `O_APPEND` or 0. `_saved` keeps a second descriptor of the old standard error,
  // which the destructor puts back.
  StandardErrorOnFile(const std::filesystem::path& file, int appends) : _saved(dup(STDERR_FILENO)) {
    const int descriptor = open(file.c_str(), O_WRONLY | O_CLOEXEC | appends);
    // Without `O_APPEND` writing starts at the descriptor's offset, which is 0 after `open`, and
    // would go over what the file already holds.
    lseek(descriptor, 0, SEEK_END);
    dup2(descriptor, STDERR_FILENO);
    // Standard error is now a descriptor of its own on the same open file, so closing this one
    // does not end it.
    close(descriptor);
  }
  // A copy would put back and close the same saved descriptor a second time.
  StandardErrorOnFile(const StandardErrorOnFile&) = delete;
  StandardErrorOnFile& operator=(const StandardErrorOnFile&) = delete;
  ~StandardErrorOnFile() {
    dup2(_saved, STDERR_FILENO);
    close(_saved);
  }

 private:
  int _saved;
};

TEST_F(ServerTest, AtTheLimitOnFileSizeTheLogLeavesOutALineWholeAndGoesOnOnceThereIsRoom) {
  minFreeDiskBytes = 0;
  Reopen();
  const Phone phone = Register("a");
  const auto isRefused = [&] {
    return Post("0211Php/ZamenitDannnieour.php", phone.With({{"bril", "5"}, {"Kluchi", "1"}})).status == 503;
  };
  const auto contents = [](const std::filesystem::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  // The text from before must still stand at the front, and what follows must be whole lines of
  // the server's. A line cut short would lack its newline at the end, or run into the next. The
  // `ASSERT` lines leave this lambda only, not the test.
  const auto expectWholeLines = [](const std::string& before, const std::string& text) {
    ASSERT_TRUE(text.starts_with(before)) << text;
    ASSERT_TRUE(text.ends_with("\n")) << "no line cut short: " << text;
    std::istringstream lines(text.substr(before.size()));
    for (std::string line; std::getline(lines, line);) EXPECT_TRUE(line.starts_with("server: ")) << line;
  };
  // Under both limits a write of the database fails, its log being longer; only the second leaves the server's log
  // room for a line.
  constexpr std::size_t kLogged = 700;
  // Leaves 60 bytes after the 700 that are there, too few for the line on a refused write.
  constexpr std::size_t kNoRoom = kLogged + 60;
  constexpr std::size_t kRoomForLines = 800;
  for (const int appends : {O_APPEND, 0}) {
    SCOPED_TRACE(appends ? "2>>" : "2>");
    const std::filesystem::path file = folder / fmt::format("stderr-{}", appends);
    const std::string before = std::string(kLogged - 1, 'x') + "\n";
    // The stream is a temporary and closes at the end of this statement, so the 700 bytes are in
    // the file before standard error moves to it.
    std::ofstream(file) << before;
    std::string after;
    {
      const StandardErrorOnFile log(file, appends);
      {
        const engine::FilledDisk limit(kNoRoom);
        EXPECT_TRUE(isRefused());
      }
      // The log copier's own line on the refused write may come once the limit is gone, whole.
      const std::string unfitted = contents(file);
      expectWholeLines(before, unfitted);
      EXPECT_EQ(unfitted.find("a write failed"), std::string::npos) << "the refusal's line was left out";
      // Room for the refusal's line beside those of the copier, whatever it has written since; a limit that is not a
      // whole number of KiB, which is named in bytes.
      std::size_t room = unfitted.size() + kRoomForLines;
      // A file of 1248 bytes would give 2048, which is 2 KiB, and the line would then name it in
      // KiB. One byte more makes it 2049.
      room += room % 1024 == 0 ? 1 : 0;
      {
        const engine::FilledDisk limit(room);
        EXPECT_TRUE(isRefused());
      }
      after = contents(file);
      EXPECT_NE(after.find(fmt::format(
                    "server: a write failed past the limit on file size of {} bytes that the server runs under", room)),
                std::string::npos)
          << after;
    }
    // Checks again what was read while the second line was written, so the line left out earlier
    // must not have left a piece of itself behind.
    expectWholeLines(before, after);
  }
}

TEST_F(ServerTest, TheOperatorsStatementsMayGrowTheDataOnceALimitOnFileSizeIsLifted) {
  minFreeDiskBytes = 0;
  Reopen();
  {
    const engine::FilledDisk limit(1 << 20);
    // Makes the server write once while the limit stands, so that it has met the limit before it
    // is lifted.
    Register("a");
  }
  server->Sql("CREATE TABLE notes (note BLOB)");
  // Four mebibytes, four times the limit that was lifted, so the insert works only if nothing of
  // that limit has stayed with the server.
  EXPECT_NO_THROW(server->Sql("INSERT INTO notes VALUES (zeroblob(4 << 20))"));
}

TEST_F(ServerTest, OnlyItsOwnerCanReadTheDatabase) {
  using std::filesystem::perms;
  // The registration writes to the database, so that its write-ahead log is there to be checked as
  // well.
  Register("a");
  // The comparison is exact, 0700 for the folder and 0600 for the files: a single bit for the
  // group or for others fails it.
  EXPECT_EQ(std::filesystem::status(folder / "data").permissions() & perms::all, perms::owner_all);
  for (const char* file : {"server.db", "server.db-wal"}) {
    EXPECT_EQ(std::filesystem::status(folder / "data" / file).permissions() & perms::all,
              perms::owner_read | perms::owner_write)
        << file;
  }
}

TEST_F(ServerTest, OperatorChangesOutliveARestart) {
  server->Sql("UPDATE settings SET value = ? WHERE name = 'maintenance'", {"1"});
  Reopen();
  // The last field is the maintenance setting, 0 elsewhere in these tests. A start that wrote the
  // seeded settings over the stored ones would bring the 0 back.
  EXPECT_EQ(Ask("LoadSupportEmail"), "support@fablewick.example#####1");
  EXPECT_EQ(Ask("LoadVersion"), "1#####1");
}

TEST_F(ServerTest, StopsAndStartsAgainOnTheSamePort) {
  const int port = server->Port();
  server->Stop();
  // Status 0 means that no reply came at all, so the port is closed and not merely answering with
  // an error.
  EXPECT_EQ(Get("/").status, 0);
  server->Start();
  EXPECT_EQ(server->Port(), port);
  EXPECT_EQ(Ask("LoadVersion"), "1#####0");
}

TEST_F(ServerTest, TakesOverASocketThatListenedBeforeItStarted) {
  std::ofstream(folder / "host/bundle") << "early";
  // Port 0 lets the system choose a free one, which `BoundPort` then reads back.
  const int listening = ListenOn("127.0.0.1", 0);
  ASSERT_GE(listening, 0);
  const int port = BoundPort(listening);
  // The fixture's own server must end first, as the new one opens the same data folder.
  server.reset();
  // Sent while no server runs: it waits in the socket's queue rather than failing.
  std::future<std::string> early = std::async(std::launch::async, [port] {
    httplib::Client client("127.0.0.1", port);
    const httplib::Result result = client.Get("/bundle");
    return result ? result->body : "no reply";
  });
  // Gives the request time to go out before the server starts. On a slow machine it may go out
  // later, and the test then still passes but shows less.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  server.emplace(Options{.dataFolder = folder / "data",
                         .contentFolder = folder / "host",
                         .seedFolder = "content/_server",
                         .listening = listening});
  EXPECT_EQ(early.get(), "early");
  EXPECT_EQ(server->Port(), port);

  // The server listens on a copy of its own, and after a stop on the same port.
  close(listening);
  EXPECT_EQ(Get("/bundle").body, "early");
  server->Stop();
  server->Start();
  EXPECT_EQ(server->Port(), port);
  EXPECT_EQ(Get("/bundle").body, "early");
}

TEST_F(ServerTest, FaultsHitTheChosenRequests) {
  const Phone phone = Register("a");
  const auto push = [&](const char* total) { return Ask("PukupkaBriliantyOur2", phone.With({{"bril", total}})); };
  // `first` counts the requests whose path matches, from 1, so the five faults take the first five
  // pushes in turn and the sixth goes through.
  server->InjectFault({.kind = Fault::Kind::kLoseReply, .path = "Pukupka", .times = 1});
  server->InjectFault({.kind = Fault::Kind::kRefuse, .path = "Pukupka", .first = 2, .times = 1});
  server->InjectFault({.kind = Fault::Kind::kGarbage, .path = "Pukupka", .first = 3, .times = 1, .reply = "?"});
  server->InjectFault({.kind = Fault::Kind::kError, .path = "Pukupka", .first = 4, .times = 1, .reply = "no room"});
  server->InjectFault(
      {.kind = Fault::Kind::kError, .path = "Pukupka", .first = 5, .times = 1, .reply = "full", .status = 413});

  EXPECT_EQ(push("1"), "");
  EXPECT_EQ(push("2"), "");
  EXPECT_EQ(push("3"), "?");
  // Refused as the server's own refusals are: the status, and its code and message in the body.
  for (const auto& [status, code, message] : {std::tuple{503, "501", "no room"}, {413, "201", "full"}}) {
    const Answer refused = Post("0211Php/PukupkaBriliantyOur2.php", phone.With({{"bril", "4"}}));
    EXPECT_EQ(refused.status, status);
    EXPECT_EQ(Member(refused.body, "/Code"), code);
    EXPECT_EQ(Member(refused.body, "/Message"), message);
  }
  // The first push was carried out though its reply was lost, so the balance is 1. The four after
  // it changed nothing.
  EXPECT_EQ(Ask("LoadBriliantiKey", phone.With()), "1+2+0");
  EXPECT_EQ(push("4"), "true#####0");
  // Five pushes that met a fault and one that worked; a request counts even when it is refused.
  EXPECT_EQ(server->RequestCount("Pukupka"), 6);
  // The record of a request masks the device, which serves as the player's password.
  EXPECT_EQ(server->Requests("Pukupka")[0].fields["OurId"], "***");

  server->InjectFault({.kind = Fault::Kind::kTimeOut});
  // The push gets no answer while it is stalled, so it needs a thread of its own.
  const std::jthread client([&] { EXPECT_EQ(push("5"), ""); });
  while (server->StalledRequests() == 0) std::this_thread::yield();
  // Cleared only once the push is known to be stalled, as it would otherwise pass without meeting
  // the fault. It must also come before the end of the test, where the thread is joined.
  server->ClearFaults();
}

TEST_F(ServerTest, LogPushNeedsItsCredentials) {
  const std::string push = R"({"streams":[{"stream":{"level":"info"},"values":[["1","hello"]]}]})";
  const Fields signedIn = {{"Authorization", "Basic Z2FtZTpzZWNyZXQ="}};

  EXPECT_EQ(PostBody("loki/api/v1/push", push, {}).status, 401);
  // Signed in but without streams, so it is the body that is refused here and not the sender.
  EXPECT_EQ(PostBody("loki/api/v1/push", "{}", signedIn).status, 400);
  EXPECT_EQ(PostBody("loki/api/v1/push", push, signedIn).status, 204);
  // One row for the three pushes: the one without credentials carried the same line and stored
  // nothing.
  EXPECT_EQ(server->Sql("SELECT line FROM log_lines"), (std::vector<std::vector<std::string>>{{"hello"}}));
}

}  // namespace
}  // namespace localserver
