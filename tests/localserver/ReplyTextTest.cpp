/*
 * Checks how the text of a reply is built, kept in memory while short, moved to a file once long,
 * and charged to the address it is made for until the reply goes. Each test gets a fresh
 * ReplyFiles over a temporary folder, and the builders, turns and places in that test draw on its
 * limits. Room comes either from a turn, which returns it when destroyed, or from Reserve, which
 * Give must balance with the same address, store and size. The later tests fill those limits by
 * hand, then look at who is refused, who waits and who is let in next.
 */
#include "localserver/ReplyText.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

#include "localserver/ContentFiles.h"

namespace localserver {
namespace {

using namespace std::chrono_literals;

class ReplyTextTest : public testing::Test {
 protected:
  // The members are initialised before this body runs, so files is constructed while the folder
  // does not exist yet. ReplyFiles therefore has to accept a missing folder when it starts, and
  // needs it only by the time a file is made.
  ReplyTextTest() { std::filesystem::create_directories(folder); }
  ~ReplyTextTest() override { std::filesystem::remove_all(folder); }

  /// The text of a reply, from memory or from its file.
  static std::string TextOf(const Reply& reply) {
    if (!reply.longText) return reply.body;
    // The text is sized up front because the reader writes straight into it. Bytes that do not
    // arrive stay zero, so a reply that is cut short fails the caller's comparison.
    std::string text(reply.longText->Size(), '\0');
    // Read back through a socket, as the reply goes out.
    int sockets[2];
    EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, sockets), 0);
    std::size_t done = 0;
    // The reader needs its own thread: a socket buffer holds far less than the long texts here, so
    // sending everything before reading could block for good.
    std::thread reader([&] {
      while (done < text.size()) {
        const ssize_t got = read(sockets[1], text.data() + done, text.size() - done);
        if (got <= 0) break;
        done += static_cast<std::size_t>(got);
      }
    });
    // SendTo may send only part of what it is asked for, so each call starts at the offset reached
    // so far.
    for (std::size_t sent = 0; sent < text.size();) {
      const ssize_t now = reply.longText->SendTo(sockets[0], sent, text.size() - sent);
      if (now <= 0) break;
      sent += static_cast<std::size_t>(now);
    }
    // The join comes before the close and the return, because the thread still uses the socket and
    // both local variables until then.
    reader.join();
    for (const int descriptor : sockets) close(descriptor);
    return text;
  }

  std::string JsonString(std::string_view text) {
    ReplyText out(&files, "127.0.0.2");
    out.AppendJsonString(text);
    return TextOf(out.Finish("application/json"));
  }

  // The process id keeps test processes that run side by side out of each other's folders. The
  // folder is declared before files, which is initialised from it.
  std::filesystem::path folder = std::filesystem::temp_directory_path() / ("reply-text-" + std::to_string(getpid()));
  ReplyFiles files{folder};
};

TEST_F(ReplyTextTest, TextsAreWrittenAsTheJsonLibraryWritesThem) {
  std::string controls;
  // The loop adds all 32 characters below the space, the zero character first, so the string must
  // carry its length and not end at a zero.
  for (char character = 0; character < 0x20; ++character) controls += character;
  // Long enough to go to a file, with escapes on either side of each eight bytes and of each piece written.
  std::string longText;
  // The run of x goes from 0 to 18 and the tail after it is 10 bytes, so 19 rounds add 171 + 190 =
  // 361 bytes. That is one more than a multiple of eight, so the next 19 rounds put the same
  // escapes one byte further along, and in time at every offset within eight bytes.
  for (int run = 0; longText.size() < 300'000; ++run) longText += std::string(run % 19, 'x') + "\"\\\n\x01Ё😀";
  for (const std::string& text : {std::string(), std::string("plain"), std::string(R"(a "quoted" \ / path)"), controls,
                                  std::string("\x7f and Ёж and 😀"), std::string(70'000, 'y'), longText}) {
    EXPECT_EQ(JsonString(text), nlohmann::json(text).dump()) << text.substr(0, 40);
  }
  // Each entry breaks UTF-8 in its own way: an overlong form, a surrogate, a value past U+10FFFF,
  // a sequence cut short, a byte that UTF-8 does not use, and a continuation byte with no lead.
  for (const std::string& malformed : {"\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "a\xE2\x82", "\xFF", "\x80"}) {
    // The library is asked first so that the list itself is checked: an entry it accepted would
    // fail here. The two exception types differ, since the library's type_error is not a
    // std::runtime_error.
    EXPECT_THROW(nlohmann::json(malformed).dump(), nlohmann::json::type_error) << "what the library refuses";
    EXPECT_THROW(JsonString(malformed), std::runtime_error);
  }
}

TEST_F(ReplyTextTest, ALongTextGoesOutFromAFileThatItsAddressPaysForUntilItHasGone) {
  std::optional<Reply> reply;
  {
    ReplyText out(&files, "127.0.0.2");
    // Exactly the limit, so this pins it as inclusive: only the next byte sends a text to a file.
    out.Append(std::string(ReplyText::kKeptInMemory, 'a'));
    reply = out.Finish("text/plain");
  }
  EXPECT_EQ(reply->body.size(), ReplyText::kKeptInMemory) << "a short text stays in memory";
  EXPECT_EQ(files.BytesOf("127.0.0.2"), 0U);

  {
    ReplyText out(&files, "127.0.0.2");
    out.Append(std::string(ReplyText::kKeptInMemory, 'a'));
    // This single byte crosses the limit, so what was held in memory has to reach the file ahead
    // of it. The comparison with TextOf below would show a lost or reordered piece.
    out.Append("b");
    out.Append(std::string(1 << 20, 'c'));
    reply = out.Finish("text/plain");
  }
  EXPECT_TRUE(reply->body.empty());
  EXPECT_EQ(TextOf(*reply), std::string(ReplyText::kKeptInMemory, 'a') + "b" + std::string(1 << 20, 'c'));
  // The builder is already destroyed here, so the charge belongs to the reply and matches the
  // length of its text exactly.
  EXPECT_EQ(files.BytesOf("127.0.0.2"), ReplyText::kKeptInMemory + 1 + (1 << 20));
  EXPECT_TRUE(std::filesystem::is_empty(folder)) << "the file has no name";
  // Dropping the reply is what gives the room back; nothing else has to be called.
  reply.reset();
  EXPECT_EQ(files.BytesOf("127.0.0.2"), 0U);

  {
    ReplyText unfinished(&files, "127.0.0.2");
    unfinished.Append(std::string(1 << 20, 'c'));
  }
  EXPECT_EQ(files.BytesOf("127.0.0.2"), 0U) << "a reply that failed while it was made";

  // Kept takes a reply that is already whole instead of building one by appending. TextOf reads
  // from wherever the text ended up, so these checks cover the text and the content type, not the
  // place.
  const Reply kept = ReplyText::Kept(&files, "127.0.0.3", Reply(std::string(1 << 20, 'd')));
  EXPECT_EQ(TextOf(kept), std::string(1 << 20, 'd'));
  EXPECT_EQ(kept.contentType, "text/plain; charset=UTF-8");
}

TEST_F(ReplyTextTest, LongRepliesAreMadeAFewAtATimeAndWithinTheirAddressShare) {
  // Tries to start a reply with room for the given bytes and drops it at once, so a false answer
  // leaves nothing held. A refusal must also report the size that was asked for, since a caller
  // can use that to ask again.
  const auto isFull = [&](const std::string& address, std::size_t bytes = 1) {
    try {
      ReplyText out(&files, address, bytes);
      return false;
    } catch (const ReplyFiles::Full& full) {
      EXPECT_EQ(full.bytes, bytes);
      return true;
    }
  };
  {
    std::vector<std::unique_ptr<ReplyText>> making;
    for (std::size_t maker = 0; maker < ReplyFiles::kMakersPerAddress; ++maker) {
      making.push_back(std::make_unique<ReplyText>(&files, "127.0.0.2", 1));
    }
    EXPECT_TRUE(isFull("127.0.0.2"));
    EXPECT_FALSE(isFull("127.0.0.3"));
    making.push_back(std::make_unique<ReplyText>(&files, "127.0.0.3", 1));
    making.push_back(std::make_unique<ReplyText>(&files, "127.0.0.4", 1));
    EXPECT_TRUE(isFull("127.0.0.2")) << "no more at once in all for an address that holds files";
    // The ordinary makers are all taken by now, yet .5 holds nothing and so gets the extra one.
    // That is why .6, which holds nothing either, is refused next.
    making.push_back(std::make_unique<ReplyText>(&files, "127.0.0.5", 1));
    EXPECT_TRUE(isFull("127.0.0.6")) << "the one kept for an address that holds nothing is taken";
    // Built without a size, so it takes no turn when constructed. It succeeds although all makers
    // are busy and .5 already has one.
    EXPECT_FALSE(ReplyText(&files, "127.0.0.5").Finish("text/plain").longText) << "a short one needs no turn";
  }

  // The room that a turn takes, and what its text takes past that, are hard bounds, of the address and of all.
  {
    // One byte past the share is allowed only because the address holds nothing else. From then on
    // even one more byte is refused.
    ReplyText alone(&files, "127.0.0.2", ReplyFiles::kDiskPerAddress + 1);
    EXPECT_TRUE(isFull("127.0.0.2")) << "its one reply may be longer than its share, and then it makes no more";
  }
  EXPECT_TRUE(isFull("127.0.0.2", ReplyFiles::kDiskInAll + 1));
  {
    ReplyText whole(&files, "127.0.0.2", ReplyFiles::kDiskPerAddress);
    EXPECT_TRUE(isFull("127.0.0.2")) << "its files hold its share";
    EXPECT_FALSE(isFull("127.0.0.3"));
    // Reserve reports a lack of room by returning false, where the constructor and TakeTurn throw
    // Full.
    EXPECT_FALSE(files.Reserve("127.0.0.2", ReplyFiles::Store::kDisk, 1));
  }
  EXPECT_EQ(files.BytesOf("127.0.0.2"), 0U) << "a turn's room that nothing used is given back";
  // Shares up to what is kept for addresses that hold nothing, and then that, in their own replies.
  std::vector<std::pair<std::string, std::size_t>> shares;
  // Fills the ordinary room with one full share per address, and the last address takes whatever
  // is left. The shares are listed first so that the same list can be given back later.
  for (std::size_t left = ReplyFiles::kDiskInAll - ReplyFiles::kDiskKeptForNewcomers; left > 0;) {
    shares.emplace_back(fmt::format("127.0.1.{}", shares.size()), std::min(left, ReplyFiles::kDiskPerAddress));
    left -= shares.back().second;
  }
  // A new address for each piece, because the kept room serves one reply an address. These must be
  // reserved after the ordinary shares, in the order of the list.
  for (std::size_t kept = 0; kept < ReplyFiles::kDiskKeptForNewcomers; kept += ReplyFiles::kNewcomerReply) {
    shares.emplace_back(fmt::format("127.0.2.{}", shares.size()), ReplyFiles::kNewcomerReply);
  }
  for (const auto& [address, bytes] : shares) {
    ASSERT_TRUE(files.Reserve(address, ReplyFiles::Store::kDisk, bytes)) << address;
  }
  EXPECT_TRUE(isFull("127.0.0.9")) << "the files of all hold all they may";
  for (const auto& [address, bytes] : shares) files.Give(address, ReplyFiles::Store::kDisk, bytes);

  // A text longer than the room that its turn took, as one escaped at length is, grows while it is all that its address
  // holds, past the share. Beside another file of its address it may not: the rest is only counted, the room is given
  // back meanwhile, and the one turn that it asks for next has room for all of it.
  const std::string piece(1 << 20, 'g');
  const std::size_t pastShare = ReplyFiles::kDiskPerAddress + piece.size();
  {
    ReplyText growing(&files, "127.0.0.2", 1);
    // The pieces add up to pastShare only because the share is a whole number of pieces, which the
    // size check below confirms.
    for (std::size_t written = 0; written < pastShare; written += piece.size()) growing.Append(piece);
    const Reply grown = growing.Finish("text/plain");
    ASSERT_TRUE(grown.longText);
    EXPECT_EQ(grown.longText->Size(), pastShare);
  }
  // One byte held by hand is enough to make the address one that holds something else, which takes
  // away the exception for a single long reply.
  ASSERT_TRUE(files.Reserve("127.0.0.2", ReplyFiles::Store::kDisk, 1));
  {
    ReplyText growing(&files, "127.0.0.2", 1);
    for (std::size_t written = 0; written < pastShare; written += piece.size()) growing.Append(piece);
    // Only the byte reserved by hand is left: the growing text has given its room back before
    // Finish is even called.
    EXPECT_EQ(files.BytesOf("127.0.0.2"), 1U);
    try {
      growing.Finish("text/plain");
      ADD_FAILURE() << "a text past its share is made";
    } catch (const ReplyFiles::Full& full) {
      // The size reported is the whole text, not the one byte first asked for or the part that
      // fitted, so a second attempt can ask for enough.
      EXPECT_EQ(full.bytes, pastShare);
    }
  }
  files.Give("127.0.0.2", ReplyFiles::Store::kDisk, 1);
  EXPECT_EQ(files.BytesOf("127.0.0.2"), 0U);

  // What a write has stored is answered, even where its long reply finds no room in a file.
  ASSERT_TRUE(files.Reserve("127.0.0.2", ReplyFiles::Store::kDisk, ReplyFiles::kDiskPerAddress - 10));
  Reply written(std::string(1 << 10, 'w'));
  written.status = 201;
  const Reply kept = ReplyText::Kept(&files, "127.0.0.2", written, 100);
  EXPECT_FALSE(kept.longText);
  EXPECT_EQ(kept.body, written.body);
  EXPECT_TRUE(ReplyText::Kept(&files, "127.0.0.3", written, 100).longText) << "another address has room";
  // This folder is not created, so making a file fails. The body and status must come through, and
  // the room taken for the attempt must be returned.
  ReplyFiles nowhere(folder / "missing");
  const Reply unwritable = ReplyText::Kept(&nowhere, "127.0.0.2", written, 100);
  EXPECT_EQ(unwritable.body, written.body) << "no file can be made, as with too many files open";
  EXPECT_EQ(unwritable.status, 201);
  EXPECT_EQ(nowhere.BytesOf("127.0.0.2"), 0U);
}

TEST_F(ReplyTextTest, WaitersAreLetInOneAtATimeTakingTurnsByAddress) {
  std::vector<ReplyFiles::Turn> making;
  // Five turns use up the makers, the one kept for addresses that hold nothing included. The
  // waiters below use other addresses, so their own limits do not hold them back at first.
  for (const char* address : {"127.0.0.8", "127.0.0.8", "127.0.0.9", "127.0.0.9", "127.0.0.7"}) {
    making.push_back(files.TakeTurn(address, 1));
  }
  std::mutex mutex;
  std::vector<std::string> letIn;
  // Turns that are let in are stored here. If a waiter's thread dropped its turn on ending, that
  // would free a maker and let the next waiter in without a release.
  std::vector<ReplyFiles::Turn> held;
  std::vector<std::thread> waiters;
  const auto wait = [&](const std::string& address, const std::string& name) {
    // The address and name are copied because the thread outlives this call. The mutex is taken
    // only after the wait ends, so waiters do not block each other or hasLetIn.
    waiters.emplace_back([&, address, name] {
      std::optional<ReplyFiles::Turn> turn =
          files.WaitForTurn(address, 1, std::chrono::steady_clock::now() + 10s, nullptr);
      const std::scoped_lock lock(mutex);
      letIn.push_back(turn ? name : "none");
      if (turn) held.push_back(std::move(*turn));
    });
    // The pause lets this thread get in line before the next one starts, which fixes the order
    // that the test expects.
    std::this_thread::sleep_for(50ms);
  };
  const auto hasLetIn = [&] {
    const std::scoped_lock lock(mutex);
    return letIn;
  };
  wait("127.0.0.2", "first of .2");
  wait("127.0.0.2", "second of .2");
  wait("127.0.0.3", "first of .3");
  EXPECT_TRUE(hasLetIn().empty());

  // Frees the oldest turn, then polls for up to about a second until the expected number is in.
  // The last pause gives a waiter let in by mistake time to show up.
  const auto release = [&](std::size_t expected) {
    making.erase(making.begin());
    for (int tries = 0; hasLetIn().size() < expected && tries < 100; ++tries) std::this_thread::sleep_for(10ms);
    std::this_thread::sleep_for(50ms);
  };
  release(1);
  EXPECT_EQ(hasLetIn(), std::vector<std::string>{"first of .2"}) << "one is let in for one turn";
  release(2);
  EXPECT_EQ(hasLetIn(), (std::vector<std::string>{"first of .2", "first of .3"})) << "the other address goes next";
  // Two turns must go this time. With five out, one release leaves four, and the fifth maker is
  // only for an address that holds nothing. .2 already holds a turn, so its second waiter gets in
  // once three are left.
  making.erase(making.begin());
  release(3);
  for (std::thread& waiter : waiters) waiter.join();
  EXPECT_EQ(hasLetIn(), (std::vector<std::string>{"first of .2", "first of .3", "second of .2"}));

  // Four turns are out here, three in held and one in making, and this one takes the last maker,
  // so the wait below cannot be granted.
  making.push_back(files.TakeTurn("127.0.0.6", 1));
  const auto start = std::chrono::steady_clock::now();
  // The last argument is asked whether to stop waiting. A true answer ends the wait with no turn,
  // long before its 10 seconds are over.
  EXPECT_FALSE(files.WaitForTurn("127.0.0.5", 1, start + 10s, [] { return true; })) << "its client has gone";
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
  held.clear();
  EXPECT_TRUE(files.WaitForTurn("127.0.0.5", 1, start + 10s, [] { return false; })) << "nothing is waiting";
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
}

TEST_F(ReplyTextTest, APlaceInLineWaitsWithoutAThreadAndGivesItsTurnOnceWoken) {
  std::vector<ReplyFiles::Turn> making;
  // Every maker, the one kept for addresses that hold nothing too.
  for (const char* address : {"127.0.0.8", "127.0.0.8", "127.0.0.9", "127.0.0.9", "127.0.0.7"}) {
    making.push_back(files.TakeTurn(address, 1));
  }
  std::vector<std::string> woken;
  const auto await = [&](const std::string& address) {
    // The callback only notes the address. It writes to woken without a lock, and the test reads
    // woken right after a release, so it counts on the callback having run by the time the release
    // returns.
    return files.Await(address, 1, [&woken, address] { woken.push_back(address); });
  };
  const ReplyFiles::Place first = await("127.0.0.2");
  const ReplyFiles::Place left = await("127.0.0.3");
  const ReplyFiles::Place third = await("127.0.0.4");
  EXPECT_TRUE(woken.empty()) << "every maker is taken";
  EXPECT_FALSE(files.Leave(left)) << "one that leaves before its turn has none";
  making.pop_back();
  EXPECT_EQ(woken, std::vector<std::string>{"127.0.0.2"}) << "a release wakes the first place, once";
  making.pop_back();
  EXPECT_EQ(woken, (std::vector<std::string>{"127.0.0.2", "127.0.0.4"})) << "the one that left is passed";
  // Leave is how a woken place collects its turn. For a place that was not woken it gives nothing
  // and takes the place out of line, as with left above.
  std::optional<ReplyFiles::Turn> turn = files.Leave(first);
  ASSERT_TRUE(turn);
  EXPECT_FALSE(files.Leave(first)) << "a turn is given once";
  // The returned turn is not stored, so it is destroyed at once and its byte goes back.
  files.Leave(third);
  EXPECT_EQ(files.BytesOf("127.0.0.4"), 0U) << "a turn that is left goes back";
  EXPECT_EQ(files.BytesOf("127.0.0.2"), 1U) << "the one that was given is held until it goes";
  turn.reset();
  EXPECT_EQ(files.BytesOf("127.0.0.2"), 0U);
  // Both turns have gone back by now, and nobody is left in line to be woken by that.
  EXPECT_EQ(woken.size(), 2U);
}

TEST_F(ReplyTextTest, AnAddressThatHoldsNothingFindsRoomWhateverOthersHold) {
  // Nine addresses that each hold two replies of 56 MiB would pass the total.
  constexpr std::size_t kLoad = std::size_t{56} << 20;
  std::size_t held = 0;
  for (int address = 2; address < 11; ++address) {
    for (int load = 0; load < 2; ++load) {
      // Some of these calls are meant to fail: nine times 112 MiB is 1,008 MiB. Only what was
      // granted is added up.
      if (files.Reserve(fmt::format("127.0.0.{}", address), ReplyFiles::Store::kDisk, kLoad)) held += kLoad;
    }
  }
  EXPECT_LE(held, ReplyFiles::kDiskInAll - ReplyFiles::kDiskKeptForNewcomers);
  std::vector<ReplyFiles::Turn> makers;
  // One small turn for each of several addresses uses up the ordinary makers without touching any
  // address's own limit on makers.
  for (int address = 2; address < 2 + static_cast<int>(ReplyFiles::kMakersInAll); ++address) {
    makers.push_back(files.TakeTurn(fmt::format("127.0.0.{}", address), 1));
  }
  EXPECT_THROW(files.TakeTurn("127.0.0.6", 1 << 20), ReplyFiles::Full) << "one that holds files waits";

  std::vector<ReplyFiles::Turn> own;
  EXPECT_NO_THROW(own.push_back(files.TakeTurn("127.0.0.1", 1 << 20)))
      << "a player's own load, with a maker of its own";
  EXPECT_THROW(files.TakeTurn("127.0.0.1", 1 << 20), ReplyFiles::Full) << "the kept room is for one reply an address";
  EXPECT_THROW(files.TakeTurn("127.0.0.50", 1 << 20), ReplyFiles::Full) << "the kept maker is taken";
  own.clear();
  EXPECT_NO_THROW(own.push_back(files.TakeTurn("127.0.0.50", ReplyFiles::kNewcomerReply)));
  own.clear();
  EXPECT_THROW(files.TakeTurn("127.0.0.50", ReplyFiles::kNewcomerReply + 1), ReplyFiles::Full)
      << "the kept room is not for the longest replies";
  // The largest reply that could ever fit is measured against the ordinary room alone, since the
  // kept room is closed to long replies.
  EXPECT_TRUE(files.MayEverFit(ReplyFiles::kDiskInAll - ReplyFiles::kDiskKeptForNewcomers));
  EXPECT_FALSE(files.MayEverFit(ReplyFiles::kDiskInAll - ReplyFiles::kDiskKeptForNewcomers + 1));
  // The turns must go before the loop below: BytesOf counts their bytes too, and giving those back
  // by hand as well would return them twice.
  makers.clear();
  for (int address = 2; address < 11; ++address) {
    const std::string name = fmt::format("127.0.0.{}", address);
    files.Give(name, ReplyFiles::Store::kDisk, files.BytesOf(name));
  }
}

TEST_F(ReplyTextTest, RoomIsWantedForWaitersThatReadersCouldMakeRoomForAndALetGoAddressLosesTheKeptRoom) {
  using Clock = std::chrono::steady_clock;
  constexpr std::size_t kMiB = 1 << 20;
  constexpr std::size_t kOrdinary = ReplyFiles::kDiskInAll - ReplyFiles::kDiskKeptForNewcomers;
  constexpr std::size_t kEach = 96 * kMiB;
  // Fills the ordinary room in pieces of 96 MiB, each under its own address: .2, .3 and so on.
  for (std::size_t held = 0; held < kOrdinary; held += kEach) {
    ASSERT_TRUE(files.Reserve(fmt::format("127.0.0.{}", 2 + held / kEach), ReplyFiles::Store::kDisk, kEach));
  }
  // All but 4 MiB of the kept room.
  for (std::size_t kept = 0; kept + ReplyFiles::kNewcomerReply / 2 < ReplyFiles::kDiskKeptForNewcomers;
       kept += ReplyFiles::kNewcomerReply / 2) {
    ASSERT_TRUE(files.Reserve(fmt::format("127.0.1.{}", kept / kMiB), ReplyFiles::Store::kDisk,
                              ReplyFiles::kNewcomerReply / 2));
  }
  EXPECT_EQ(files.Wanted(), 0U) << "none waits";
  std::vector<std::thread> waiters;
  const auto wait = [&](const std::string& address, std::size_t bytes) {
    // The waiters are not expected to get in. They stay in line for 400 ms, and the checks of
    // Wanted have to be made before the first of them gives up.
    waiters.emplace_back([this, address, bytes] { files.WaitForTurn(address, bytes, Clock::now() + 400ms, nullptr); });
    std::this_thread::sleep_for(50ms);
  };
  // .2 already holds 96 MiB, so room freed by other addresses would not help it, and nothing is
  // wanted on its behalf.
  wait("127.0.0.2", 40 * kMiB);
  EXPECT_EQ(files.Wanted(), 0U) << "it waits for its own share only";
  // .1 holds nothing and may use the kept room. It asks for 6 MiB where 4 MiB are free, so 2 MiB
  // are missing.
  wait("127.0.0.1", 6 * kMiB);
  EXPECT_EQ(files.Wanted(), 2 * kMiB) << "in the kept room, beyond what is free there";
  wait("127.0.2.1", ReplyFiles::kNewcomerReply);
  // The free 4 MiB are counted once for both waiters: 6 MiB plus a newcomer's reply, less 4 MiB.
  EXPECT_EQ(files.Wanted(), 2 * kMiB + ReplyFiles::kNewcomerReply) << "room for both, one after the other";
  // .1 stays in line but no longer counts, so the free 4 MiB now go against the other waiter's
  // need.
  files.LetGo("127.0.0.1");
  EXPECT_EQ(files.Wanted(), ReplyFiles::kNewcomerReply - 4 * kMiB) << "none is made for an address let go";
  for (std::thread& waiter : waiters) waiter.join();
  EXPECT_EQ(files.Wanted(), 0U);

  std::vector<ReplyFiles::Turn> own;
  EXPECT_THROW(files.TakeTurn("127.0.0.1", kMiB), ReplyFiles::Full) << "the kept room is not its own any more";
  EXPECT_NO_THROW(own.push_back(files.TakeTurn("127.0.2.1", kMiB))) << "an address let go of nothing has it";
  own.clear();
  // Returns the same pieces to the same addresses as the loops above reserved, which frees the
  // ordinary room for the last check.
  for (std::size_t held = 0; held < kOrdinary; held += kEach) {
    files.Give(fmt::format("127.0.0.{}", 2 + held / kEach), ReplyFiles::Store::kDisk, kEach);
  }
  for (std::size_t kept = 0; kept + ReplyFiles::kNewcomerReply / 2 < ReplyFiles::kDiskKeptForNewcomers;
       kept += ReplyFiles::kNewcomerReply / 2) {
    files.Give(fmt::format("127.0.1.{}", kept / kMiB), ReplyFiles::Store::kDisk, ReplyFiles::kNewcomerReply / 2);
  }
  // Being let go costs .1 only the kept room. With ordinary room free again, it gets a turn like
  // any other address.
  EXPECT_NO_THROW(own.push_back(files.TakeTurn("127.0.0.1", kMiB))) << "what holds nothing may still make its reply";
}

TEST_F(ReplyTextTest, EveryReleaseOfRoomLetsTheNextWaiterInAtOnce) {
  using Clock = std::chrono::steady_clock;
  // The first waiter of an address, which can never fit, gives up; the address's next one fits.
  std::promise<Clock::time_point> firstGone;
  std::thread first([&] {
    // One byte more than the whole disk limit, so this wait can end only at its deadline. Until
    // then it stands in front of the next waiter of the same address.
    EXPECT_FALSE(files.WaitForTurn("127.0.0.2", ReplyFiles::kDiskInAll + 1, Clock::now() + 300ms, nullptr));
    firstGone.set_value(Clock::now());
  });
  // Makes sure that the first waiter is in line before the second one asks.
  std::this_thread::sleep_for(50ms);
  std::optional<ReplyFiles::Turn> second = files.WaitForTurn("127.0.0.2", 1, Clock::now() + 5s, nullptr);
  const Clock::time_point secondIn = Clock::now();
  first.join();
  ASSERT_TRUE(second);
  // Measured from the moment the first gave up, not from the start. The second could wait 5
  // seconds, so a short gap shows that the departure itself let it in.
  EXPECT_LT(secondIn - firstGone.get_future().get(), 100ms);
  second.reset();

  // The files in memory are full while the disk has no room; once its second is over, a waiter goes to the disk.
  constexpr std::size_t kOrdinary = ReplyFiles::kMemoryInAll - ReplyFiles::kMemoryKeptForNewcomers;
  // Together these two fill the ordinary memory. The first may go past the share of an address
  // because it holds nothing else, and the loop after them fills the kept part.
  ASSERT_TRUE(files.Reserve("127.0.0.3", ReplyFiles::Store::kMemory, kOrdinary - ReplyFiles::kMemoryPerAddress));
  ASSERT_TRUE(files.Reserve("127.0.0.5", ReplyFiles::Store::kMemory, ReplyFiles::kMemoryPerAddress));
  for (std::size_t kept = 0; kept < ReplyFiles::kMemoryKeptForNewcomers; kept += ReplyFiles::kNewcomerReply) {
    ASSERT_TRUE(files.Reserve(fmt::format("127.0.1.{}", kept), ReplyFiles::Store::kMemory, ReplyFiles::kNewcomerReply));
  }
  files.NoteDiskFull();
  const Clock::time_point noted = Clock::now();
  ASSERT_EQ(files.Current(), ReplyFiles::Store::kMemory);
  // No room is given back during this wait, so no release can wake it. It has to notice by itself
  // that the time for avoiding the disk is over.
  const std::optional<ReplyFiles::Turn> onDisk = files.WaitForTurn("127.0.0.4", 1, Clock::now() + 5s, nullptr);
  ASSERT_TRUE(onDisk);
  EXPECT_EQ(onDisk->Where(), ReplyFiles::Store::kDisk);
  EXPECT_LT(Clock::now() - noted, 1100ms);
  files.Give("127.0.0.3", ReplyFiles::Store::kMemory, kOrdinary - ReplyFiles::kMemoryPerAddress);
  files.Give("127.0.0.5", ReplyFiles::Store::kMemory, ReplyFiles::kMemoryPerAddress);
  for (std::size_t kept = 0; kept < ReplyFiles::kMemoryKeptForNewcomers; kept += ReplyFiles::kNewcomerReply) {
    files.Give(fmt::format("127.0.1.{}", kept), ReplyFiles::Store::kMemory, ReplyFiles::kNewcomerReply);
  }
}

TEST_F(ReplyTextTest, AStartRemovesTheFilesThatAKilledServerLeftAndNothingElse) {
  const std::vector<std::string> left = {".reply-abc123", ".reply-XYZ789"};
  // Near misses of a dot, "reply-" and six letters or digits: one character too few, one too many,
  // no leading dot, an underscore, and an unrelated name.
  const std::vector<std::string> kept = {".reply-abc12", ".reply-abc1234", "reply-abc123", ".reply-ab_123",
                                         "server.db"};
  for (const std::string& name : left) std::ofstream(folder / name) << "x";
  for (const std::string& name : kept) std::ofstream(folder / name) << "x";
  // "folder" and "linked" have six letters, so these two names do match the pattern. They must
  // survive because of what they are, a directory and a symbolic link, not because of their names.
  std::filesystem::create_directory(folder / ".reply-folder");
  std::filesystem::create_symlink(folder / "server.db", folder / ".reply-linked");
  // The fixture's own ReplyFiles was constructed before these files existed, so the removal has to
  // come from this second one on the same folder.
  const ReplyFiles started(folder);
  for (const std::string& name : left) EXPECT_FALSE(std::filesystem::exists(folder / name)) << name;
  for (const std::string& name : kept) EXPECT_TRUE(std::filesystem::exists(folder / name)) << name;
  EXPECT_TRUE(std::filesystem::is_directory(folder / ".reply-folder"));
  EXPECT_TRUE(std::filesystem::is_symlink(folder / ".reply-linked"));
}

}  // namespace
}  // namespace localserver
