/*
 * Checks pictures on their way from PNG bytes to pixels and back. Small PNGs written out as bytes
 * are decoded and compared with known pixels, and noise is saved and read again. The last test
 * then saves over an existing picture when there is too little room for the new one, first with an
 * error and then with a kill, and expects the old bytes to be intact each time.
 */
#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <random>
#include <system_error>

#include "engine/platform/Files.h"
#include "engine/render/Bitmap.h"
#include "tests/engine/FilledDisk.h"
#include "tests/engine/TempFolder.h"

namespace engine {
namespace {

using namespace std::string_literals;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::vector<uint8_t> Pixels(std::initializer_list<int> values) { return {values.begin(), values.end()}; }

/// Whatever a PNG stores, a picture comes out as straight RGBA, as the other formats do.
TEST(BitmapTest, DecodesEveryKindOfPngIntoRgba) {
  struct Case {
    const char* kind;
    std::string png;
    glm::ivec2 size;
    std::vector<uint8_t> pixels;
  };
  // The s suffix keeps each picture's whole length: PNG bytes contain zeros, and a string made
  // from a plain literal would end at the first.
  const Case cases[] = {
      {"colour",
       "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x01\x08\x02\x00"
       "\x00\x00\x7b\x40\xe8\xdd\x00\x00\x00\x0f\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf\xc0\xc0\xd0\xf0\x1f\x00\x08\x00"
       "\x02\x7f\x9c\x45\x40\x4e\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82"s,
       {2, 1},
       Pixels({255, 0, 0, 255, 0, 128, 255, 255})},
      {"grey",
       "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x01\x08\x00\x00"
       "\x00\x00\xd1\x49\x20\x56\x00\x00\x00\x0b\x49\x44\x41\x54\x78\x9c\x63\x60\x38\x01\x00\x00\xcb\x00\xc9\x69\xc8"
       "\xc3\x6c\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82"s,
       {2, 1},
       Pixels({0, 0, 0, 255, 200, 200, 200, 255})},
      {"palette with a transparent entry",
       "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x01\x08\x03\x00"
       "\x00\x00\xc3\xfc\x8f\xb8\x00\x00\x00\x06\x50\x4c\x54\x45\x0a\x14\x1e\x28\x32\x3c\xd5\x1b\xb4\xe9\x00\x00\x00"
       "\x02\x74\x52\x4e\x53\xff\x00\xe5\xb7\x30\x4a\x00\x00\x00\x0b\x49\x44\x41\x54\x78\x9c\x63\x60\x60\x04\x00\x00"
       "\x04\x00\x02\xbf\x7a\x3f\x4a\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82"s,
       {2, 1},
       Pixels({10, 20, 30, 255, 40, 50, 60, 0})},
      {"colour with alpha",
       "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00\x01\x08\x06\x00"
       "\x00\x00\x1f\x15\xc4\x89\x00\x00\x00\x0d\x49\x44\x41\x54\x78\x9c\x63\x60\x64\x62\x66\x01\x00\x00\x19\x00\x0b"
       "\xe7\x5a\x46\xa4\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82"s,
       {1, 1},
       Pixels({1, 2, 3, 4})},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.kind);
    const Bitmap decoded = Bitmap::Decode(test.png);
    EXPECT_EQ(decoded.size, test.size);
    EXPECT_EQ(decoded.bytes, test.pixels);
    // The end chunk of a PNG takes 12 bytes, so a cut of 20 also reaches into the pixel data
    // before it.
    EXPECT_THAT([&] { Bitmap::Decode(test.png.substr(0, test.png.size() - 20)); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("bad picture")));
  }
}

/// Its pixels do not repeat, so that its file is large.
Bitmap Noise(glm::ivec2 size, int channels) {
  Bitmap picture(size, channels);
  // The fixed seed gives the same bytes on every run, so a failure can be repeated.
  std::mt19937 random(7);
  for (uint8_t& byte : picture.bytes) byte = static_cast<uint8_t>(random());
  return picture;
}

TEST(BitmapTest, ASavedPictureReadsBackTheSame) {
  const TempFolder folder;
  for (const int channels : {Bitmap::kRgba, Bitmap::kRgb}) {
    SCOPED_TRACE(channels);
    const Bitmap picture = Noise({3, 2}, channels);
    picture.SavePng(folder.path / "picture.png");
    const Bitmap read = Bitmap::Decode(ReadFile(folder.path / "picture.png").value());
    EXPECT_EQ(read.size, picture.size);
    for (int y = 0; y < picture.size.y; ++y) {
      for (int x = 0; x < picture.size.x; ++x) {
        // Only the saved channels are compared: the picture read back has four values a pixel,
        // even where three were saved.
        EXPECT_TRUE(std::equal(picture.At(x, y), picture.At(x, y) + channels, read.At(x, y))) << x << ", " << y;
        if (channels == Bitmap::kRgb) EXPECT_EQ(read.At(x, y)[3], 255);
      }
    }
  }
}

/// A picture is replaced whole or not at all: on a disk that fills as it is written, and when the process dies then.
TEST(BitmapTest, APictureThatCannotBeWrittenWholeLeavesTheOldOne) {
  constexpr rlim_t kRoom = 4096;
  const TempFolder folder;
  const std::filesystem::path file = folder.path / "face.png";
  Noise({8, 8}, Bitmap::kRgb).SavePng(file);
  const std::string old = ReadFile(file).value();
  // 100 x 100 x 3 makes 30,000 random bytes, which hardly compress and so pass kRoom, while the
  // old picture's 192 fit well within it.
  const Bitmap larger = Noise({100, 100}, Bitmap::kRgb);

  {
    // The block ends the shortage before the file is read and written again below.
    const FilledDisk disk(kRoom);
    EXPECT_THAT([&] { larger.SavePng(file); },
                ThrowsMessage<std::system_error>(
                    AllOf(HasSubstr("cannot write " + file.string()), HasSubstr(std::strerror(EFBIG)))));
  }
  // Compared inside EXPECT_TRUE so that a failure does not print the binary contents.
  EXPECT_TRUE(ReadFile(file) == old) << "the old picture was replaced";

  // The signal ends the whole process and the limit holds for it too, so both are kept to a child.
  const pid_t child = fork();
  if (child == 0) {
    constexpr rlimit kSmall{.rlim_cur = kRoom, .rlim_max = kRoom};  // A write past it gets SIGXFSZ, which kills.
    // SIGXFSZ would otherwise leave a core dump.
    prctl(PR_SET_DUMPABLE, 0);
    setrlimit(RLIMIT_FSIZE, &kSmall);
    larger.SavePng(file);
    // Reached only if the write was not killed, which the parent then sees as a normal exit. _exit
    // skips the exit handlers and buffered output that the child copied from the test runner.
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "the write was not killed: " << status;
  EXPECT_TRUE(ReadFile(file) == old) << "the old picture was replaced";

  larger.SavePng(file);
  // Shows that the picture really needs more than kRoom, so that the two attempts above were bound
  // to be cut short.
  EXPECT_GT(ReadFile(file)->size(), kRoom);
  EXPECT_EQ(Bitmap::Decode(ReadFile(file).value()).size, larger.size);
}

}  // namespace
}  // namespace engine
