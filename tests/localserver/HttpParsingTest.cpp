/*
 * Checks how HTTP requests are read, at the level of the parsing functions and without a socket: a
 * head is parsed or refused with a status, its end is found among the bytes that have arrived, a
 * Range header becomes a part of a ten-byte file, and a chunked body is decoded piece by piece.
 * Refusals come as a ScriptError, which two helpers turn into plain values, so that good and bad
 * inputs can stand in one table. The tests share no state.
 */
#include "localserver/HttpParsing.h"

#include <gtest/gtest.h>

#include "localserver/Request.h"

namespace localserver {
namespace {

/// The status that parsing `head` refuses it with, or 0.
int RefusalOf(std::string_view head) {
  // Any exception but a ScriptError passes through and fails the test that called.
  try {
    ParseHead(head);
    return 0;
  } catch (const ScriptError& error) {
    return error.status;
  }
}

TEST(HttpParsing, AHeadGivesItsDecodedPathAndItsHeaders) {
  const RequestHead head = ParseHead(
      "POST /stories/24%20en.json?v=2%20x HTTP/1.1\r\nHost: x\r\nX-Forwarded-For: 10.0.0.1\r\n"
      "x-forwarded-for:  10.0.0.2 \r\nContent-Length:5\r\n\r\n");
  EXPECT_EQ(head.method, "POST");
  EXPECT_EQ(head.path, "/stories/24 en.json");
  EXPECT_EQ(head.Header("x-forwarded-for"), "10.0.0.2") << "the last of a name counts";
  EXPECT_EQ(head.Header("content-length"), "5");
  EXPECT_EQ(head.Header("range"), std::nullopt);
  // A plus stays a plus, and %zz, being no hex, stays as sent. The length of 11 is given because a
  // zero byte follows /a+b../, where a plain literal would end.
  EXPECT_EQ(ParseHead("GET /a+b%2e%2E/%00%zz HTTP/1.0\n\n").path, std::string("/a+b../\0%zz", 11));

  // Left without its empty line, so that the next two checks can end it at the limit and one
  // header past it.
  std::string many = "GET / HTTP/1.1\r\n";
  for (std::size_t header = 0; header < kMaxHeaders; ++header) many += "X-Many: 1\r\n";
  EXPECT_EQ(RefusalOf(many + "\r\n"), 0);
  EXPECT_EQ(RefusalOf(many + "X-One-Too-Many: 1\r\n\r\n"), 431);
  for (const char* malformed :
       {"GET /\r\n\r\n", "GET  HTTP/1.1\r\n\r\n", "GET x HTTP/1.1\r\n\r\n", "GET / HTTP/2\r\n\r\n",
        "G(T / HTTP/1.1\r\n\r\n", "GET / HTTP/1.1\r\nNo colon\r\n\r\n", "GET / HTTP/1.1\r\n folded: x\r\n\r\n"}) {
    EXPECT_EQ(RefusalOf(malformed), 400) << malformed;
  }
}

TEST(HttpParsing, AHeadEndsWithAnEmptyLineWhateverItsLinesEndWith) {
  struct Case {
    std::string_view arrived;
    std::optional<std::size_t> length;
  };
  for (const auto& [arrived, length] : std::vector<Case>{{"GET / HTTP/1.1\r\nHost: x\r\n\r\nbody", 27},
                                                         {"GET / HTTP/1.1\nHost: x\n\nbody", 24},
                                                         {"GET / HTTP/1.1\r\nHost: x\n\r\n", 26},
                                                         {"GET / HTTP/1.1\r\nHost: x\r\n\n", 26},
                                                         {"GET / HTTP/1.1\r\nHost: x\r\n", std::nullopt},
                                                         {"GET / HTTP/1.1\r\nHost: x\r\n\r", std::nullopt}}) {
    EXPECT_EQ(HeadLength(arrived), length) << arrived;
  }
}

TEST(HttpParsing, ARangeIsOnePartOfTheFileAndAnythingElseTheWholeFile) {
  struct Case {
    std::optional<std::string_view> header;
    std::optional<ByteRange> range;
  };
  const ByteRange whole{.offset = 0, .length = 10};
  const auto part = [](std::size_t offset, std::size_t length) {
    return ByteRange{.offset = offset, .length = length, .isPart = true};
  };
  // Both ends of 2-4 count, hence three bytes. An end past the file is cut, so 8-100 gives two
  // bytes, and -20 gives all ten but still as a part.
  for (const auto& [header, range] : std::vector<Case>{{std::nullopt, whole},
                                                       {"bytes=2-4", part(2, 3)},
                                                       {"Bytes= 7-", part(7, 3)},
                                                       {"bytes=-2", part(8, 2)},
                                                       {"bytes=-20", part(0, 10)},
                                                       {"bytes=8-100", part(8, 2)},
                                                       {"bytes=0-,0-,0-", whole},
                                                       {"bytes=0-1,1-2", whole},
                                                       {"bytes=x-2", whole},
                                                       {"bytes=-", whole},
                                                       {"items=0-1", whole},
                                                       {"bytes=10-", std::nullopt},
                                                       {"bytes=5-2", whole},
                                                       {"bytes=-0", std::nullopt}}) {
    const std::optional<ByteRange> found = RangeOf(header, 10);
    ASSERT_EQ(found.has_value(), range.has_value()) << header.value_or("none");
    if (!found) continue;
    EXPECT_EQ(std::tie(found->offset, found->length, found->isPart),
              std::tie(range->offset, range->length, range->isPart))
        << header.value_or("none");
  }
}

/// What a chunked body carries, fed in pieces of `piece` bytes; "refused" when its framing is, and "incomplete" when
/// it has not ended.
std::string Dechunked(std::string_view sent, std::size_t piece) {
  ChunkedBody chunked;
  std::string body;
  try {
    for (std::size_t at = 0; at < sent.size(); at += piece) chunked.Take(sent.substr(at, piece), body);
  } catch (const ScriptError& error) {
    // No case expects "other", so a refusal with another status fails.
    return error.status == 400 ? "refused" : "other";
  }
  return chunked.IsComplete() ? body : "incomplete";
}

TEST(HttpParsing, AChunkedBodyIsTakenInPiecesAndItsLinesAreBounded) {
  struct Case {
    std::string sent;
    std::string body;
  };
  // Two bytes short of the limit, so that "1;" before it or "::" after it makes the longest line
  // that is taken.
  const std::string longestLine(kMaxChunkLine - 2, 'a');
  // Its cases send no line ending, so the bound has to act before the line is complete.
  const std::string longLine(kMaxChunkLine + 1, 'a');
  for (const auto& [sent, body] : std::vector<Case>{
           {"5\r\nhello\r\n6;name=value\r\n world\r\n0\r\n\r\n", "hello world"},
           {"A\r\n0123456789\r\n0\r\nTrailer: x\r\n\r\n", "0123456789"},
           {"5\nhello\n0\n\n", "hello"},
           {"0\r\n\r\n", ""},
           {"5\r\nhello\r\n", "incomplete"},
           {"5\r\nhello world\r\n0\r\n\r\n", "refused"},
           {"x\r\n", "refused"},
           {"\r\n", "refused"},
           {"fffffffffffffffff\r\n", "refused"},
           {"1;" + longestLine + "\r\nx\r\n0\r\n" + longestLine + "::\r\n\r\n", "x"},
           {"1;" + longestLine + "\r\r\nx\r\n0\r\n\r\n", "refused"},
           {"1;" + longLine, "refused"},
           {"0\r\n" + longLine, "refused"},
       }) {
    for (const std::size_t piece : {std::size_t{1}, std::size_t{3}, sent.size()}) {
      EXPECT_EQ(Dechunked(sent, piece), body) << sent.substr(0, 40) << " in pieces of " << piece;
    }
  }
  ChunkedBody chunked;
  std::string body;
  // Six bytes for the chunk with its size line and five for the end make 11.
  EXPECT_EQ(chunked.Take("1\r\nx\r\n0\r\n\r\nGET / HTTP/1.1", body), 11) << "what follows the body is not its";
}

}  // namespace
}  // namespace localserver
