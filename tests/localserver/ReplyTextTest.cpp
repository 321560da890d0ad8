#include "localserver/ReplyText.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <future>
#include <thread>

#include "localserver/ContentFiles.h"

namespace localserver {
namespace {

using namespace std::chrono_literals;

class ReplyTextTest : public testing::Test {
 protected:
  ReplyTextTest() { std::filesystem::create_directories(folder); }
  ~ReplyTextTest() override { std::filesystem::remove_all(folder); }

  /// The text of a reply, from memory or from its file.
  static std::string TextOf(const Reply& reply) {
    if (!reply.longText) return reply.body;
    std::string text(reply.longText->Size(), '\0');
    // Read back through a socket, as the reply goes out.
    int sockets[2];
    EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, sockets), 0);
    std::size_t done = 0;
    std::thread reader([&] {
      while (done < text.size()) {
        const ssize_t got = read(sockets[1], text.data() + done, text.size() - done);
        if (got <= 0) break;
        done += static_cast<std::size_t>(got);
      }
    });
    for (std::size_t sent = 0; sent < text.size();) {
      const ssize_t now = reply.longText->SendTo(sockets[0], sent, text.size() - sent);
      if (now <= 0) break;
      sent += static_cast<std::size_t>(now);
    }
    reader.join();
    for (const int descriptor : sockets) close(descriptor);
    return text;
  }

  std::string JsonString(std::string_view text) {
    ReplyText out(&files, "127.0.0.2", false);
    out.AppendJsonString(text);
    return TextOf(out.Finish("application/json"));
  }

  std::filesystem::path folder = std::filesystem::temp_directory_path() / ("reply-text-" + std::to_string(getpid()));
  ReplyFiles files{folder};
};

TEST_F(ReplyTextTest, TextsAreWrittenAsTheJsonLibraryWritesThem) {
  std::string controls;
  for (char character = 0; character < 0x20; ++character) controls += character;
  // Long enough to go to a file, with escapes on either side of each eight bytes and of each piece written.
  std::string longText;
  for (int run = 0; longText.size() < 300'000; ++run) longText += std::string(run % 19, 'x') + "\"\\\n\x01Ё😀";
  for (const std::string& text : {std::string(), std::string("plain"), std::string(R"(a "quoted" \ / path)"), controls,
                                  std::string("\x7f and Ёж and 😀"), std::string(70'000, 'y'), longText}) {
    EXPECT_EQ(JsonString(text), nlohmann::json(text).dump()) << text.substr(0, 40);
  }
  for (const std::string& malformed : {"\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "a\xE2\x82", "\xFF", "\x80"}) {
    EXPECT_THROW(nlohmann::json(malformed).dump(), nlohmann::json::type_error) << "what the library refuses";
    EXPECT_THROW(JsonString(malformed), std::runtime_error);
  }
}

TEST_F(ReplyTextTest, ALongTextGoesOutFromAFileThatItsAddressPaysForUntilItHasGone) {
  std::optional<Reply> reply;
  {
    ReplyText out(&files, "127.0.0.2", false);
    out.Append(std::string(ReplyText::kKeptInMemory, 'a'));
    reply = out.Finish("text/plain");
  }
  EXPECT_EQ(reply->body.size(), ReplyText::kKeptInMemory) << "a short text stays in memory";
  EXPECT_EQ(files.BytesOf("127.0.0.2"), 0U);

  {
    ReplyText out(&files, "127.0.0.2", false);
    out.Append(std::string(ReplyText::kKeptInMemory, 'a'));
    out.Append("b");
    out.Append(std::string(1 << 20, 'c'));
    reply = out.Finish("text/plain");
  }
  EXPECT_TRUE(reply->body.empty());
  EXPECT_EQ(TextOf(*reply), std::string(ReplyText::kKeptInMemory, 'a') + "b" + std::string(1 << 20, 'c'));
  EXPECT_EQ(files.BytesOf("127.0.0.2"), ReplyText::kKeptInMemory + 1 + (1 << 20));
  EXPECT_TRUE(std::filesystem::is_empty(folder)) << "the file has no name";
  reply.reset();
  EXPECT_EQ(files.BytesOf("127.0.0.2"), 0U);

  {
    ReplyText unfinished(&files, "127.0.0.2", false);
    unfinished.Append(std::string(1 << 20, 'c'));
  }
  EXPECT_EQ(files.BytesOf("127.0.0.2"), 0U) << "a reply that failed while it was made";

  const Reply kept = ReplyText::Kept(&files, "127.0.0.3", Reply(std::string(1 << 20, 'd')));
  EXPECT_EQ(TextOf(kept), std::string(1 << 20, 'd'));
  EXPECT_EQ(kept.contentType, "text/plain; charset=UTF-8");
}

TEST_F(ReplyTextTest, LongRepliesAreMadeAFewAtATimeAndWithinTheirAddressShare) {
  const auto isFull = [&](const std::string& address) {
    try {
      ReplyText out(&files, address, true);
      return false;
    } catch (const ReplyFiles::Full&) {
      return true;
    }
  };
  {
    std::vector<std::unique_ptr<ReplyText>> making;
    for (std::size_t maker = 0; maker < ReplyFiles::kMakersPerAddress; ++maker) {
      making.push_back(std::make_unique<ReplyText>(&files, "127.0.0.2", true));
    }
    EXPECT_TRUE(isFull("127.0.0.2"));
    EXPECT_FALSE(isFull("127.0.0.3"));
    making.push_back(std::make_unique<ReplyText>(&files, "127.0.0.3", true));
    making.push_back(std::make_unique<ReplyText>(&files, "127.0.0.4", true));
    EXPECT_TRUE(isFull("127.0.0.5")) << "no more at once in all";
    EXPECT_FALSE(ReplyText(&files, "127.0.0.5", false).Finish("text/plain").longText) << "a short one needs no turn";

    std::future<bool> waited = std::async(
        std::launch::async, [&] { return files.WaitForRoom("127.0.0.2", std::chrono::steady_clock::now() + 10s); });
    EXPECT_EQ(waited.wait_for(100ms), std::future_status::timeout);
    making.front()->Finish("text/plain");
    EXPECT_TRUE(waited.get());
  }

  files.Count("127.0.0.2", ReplyFiles::kBytesPerAddress);
  EXPECT_TRUE(isFull("127.0.0.2")) << "its files hold its share";
  EXPECT_FALSE(isFull("127.0.0.3"));
  EXPECT_FALSE(files.WaitForRoom("127.0.0.2", std::chrono::steady_clock::now() + 50ms));
  EXPECT_FALSE(files.WaitForSpace("127.0.0.2", std::chrono::steady_clock::now() + 50ms)) << "nor may it write";
  EXPECT_TRUE(files.WaitForSpace("127.0.0.3", std::chrono::steady_clock::now()));
  files.Count("127.0.0.3", ReplyFiles::kBytesInAll - ReplyFiles::kBytesPerAddress);
  EXPECT_TRUE(isFull("127.0.0.4")) << "the files of all hold all they may";
  EXPECT_FALSE(files.WaitForSpace("127.0.0.4", std::chrono::steady_clock::now()));
  files.Give("127.0.0.2", ReplyFiles::kBytesPerAddress);
  EXPECT_FALSE(isFull("127.0.0.2"));
  EXPECT_FALSE(isFull("127.0.0.4"));
}

}  // namespace
}  // namespace localserver
