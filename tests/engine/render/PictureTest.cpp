#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/render/Sprite.h"
#include "tests/engine/TempFolder.h"

namespace engine {
namespace {

constexpr glm::ivec2 kSize{100, 200};

std::string FileBytes(const std::filesystem::path& file) {
  const auto bytes = ReadFile(file);
  if (!bytes) throw std::runtime_error("cannot read " + file.string());
  return *bytes;
}

/// Opaque, as covers and backdrops are packed: three channels, no alpha. Its pixels are (16 x, 32 y, 7).
std::string OpaquePng() { return FileBytes("tests/engine/render/opaque.png"); }

std::string Png(const Bitmap& pixels, const TempFolder& folder) {
  const auto file = folder.path / "picture.png";
  pixels.SavePng(file);
  return FileBytes(file);
}

Bitmap WithDot(glm::ivec2 from, glm::ivec2 to) {
  Bitmap pixels(kSize);
  for (int y = from.y; y < to.y; ++y) std::fill(pixels.At(from.x, y), pixels.At(to.x, y), 255);
  return pixels;
}

TEST(PictureTest, ADecodedPictureKeepsOnlyWhatShowsAndAMargin) {
  const TempFolder folder;
  struct Case {
    std::string name;
    std::string bytes;
    glm::ivec2 storedSize;
    Rect content;
  };
  const Case cases[] = {
      {"a dot inside", Png(WithDot({70, 20}, {80, 30}), folder), {26, 26}, {{0.62f, 0.81f}, {0.88f, 0.94f}}},
      {"a dot at the corner", Png(WithDot({0, 0}, {10, 10}), folder), {18, 18}, {{0, 0.91f}, {0.18f, 1}}},
      {"nothing", Png(Bitmap(kSize), folder), {1, 1}, {{0, 0.995f}, {0.01f, 1}}},
      {"an opaque picture", OpaquePng(), {16, 8}, {{0, 0}, {1, 1}}},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.name);
    const Sprite decoded(std::string_view(one.bytes), 2);
    const Sprite fromPixels(Bitmap::Decode(one.bytes), 2);
    EXPECT_EQ(decoded.Size(), Vec2(fromPixels.Size()));
    EXPECT_EQ(decoded.Size(), Vec2(Bitmap::Decode(one.bytes).size) / 2.f);
    EXPECT_EQ(decoded.Pixels().size, one.storedSize);
    EXPECT_NEAR(decoded.Content().min.x, one.content.min.x, 1e-6);
    EXPECT_NEAR(decoded.Content().min.y, one.content.min.y, 1e-6);
    EXPECT_NEAR(decoded.Content().max.x, one.content.max.x, 1e-6);
    EXPECT_NEAR(decoded.Content().max.y, one.content.max.y, 1e-6);
    EXPECT_EQ(decoded.Pixels().bytes, fromPixels.Pixels().bytes);
  }
}

TEST(PictureTest, AnOpaquePictureGetsFullAlphaAndKeepsItsColours) {
  const Bitmap pixels = Bitmap::Decode(OpaquePng());
  ASSERT_EQ(pixels.size, glm::ivec2(16, 8));
  const uint8_t* pixel = pixels.At(5, 3);
  EXPECT_EQ(std::vector<int>(pixel, pixel + 4), (std::vector<int>{80, 96, 7, 255}));
}

std::vector<int> PixelAt(const Texture& texture, int x, int y) {
  const uint8_t* pixel = texture.Pixels().At(x, y);
  return {pixel, pixel + Bitmap::kRgba};
}

TEST(PictureTest, KeepsOnlyTheDetailThatTheWindowShows) {
  const TempFolder folder;
  // Of one 2 x 2 block, one pixel is red, one is white at half alpha, and two are transparent.
  Bitmap pixels(kSize);
  std::ranges::copy(std::array<uint8_t, 8>{255, 0, 0, 255, 255, 255, 255, 128}, pixels.At(40, 60));
  const std::string bytes = Png(pixels, folder);
  Texture::ShowAt(1);
  const Sprite whole(std::string_view(bytes), 1);

  struct Case {
    float pixelsPerUnit;
    int shrink;
  };
  for (const auto [pixelsPerUnit, shrink] :
       {Case{1.5f, 1}, {1, 1}, {0.6f, 1}, {0.5f, 2}, {0.3f, 2}, {0.25f, 4}, {0.1f, 4}}) {
    SCOPED_TRACE(pixelsPerUnit);
    Texture::ShowAt(pixelsPerUnit);
    const Sprite shrunk(std::string_view(bytes), 1);
    EXPECT_EQ(shrunk.Size(), whole.Size());
    const Vec2 stored = Vec2(kSize) / static_cast<float>(shrink);
    EXPECT_NEAR(shrunk.StoredSize().x, stored.x, 1e-3);
    EXPECT_NEAR(shrunk.StoredSize().y, stored.y, 1e-3);
    // It covers at least what the whole covers, and at most a block more on each side.
    const Vec2 block = Vec2(shrink) / Vec2(kSize);
    EXPECT_TRUE(glm::all(glm::lessThanEqual(shrunk.Content().min, whole.Content().min)));
    EXPECT_TRUE(glm::all(glm::greaterThan(shrunk.Content().min, whole.Content().min - block)));
    EXPECT_TRUE(glm::all(glm::greaterThanEqual(shrunk.Content().max, whole.Content().max)));
    EXPECT_TRUE(glm::all(glm::lessThan(shrunk.Content().max, whole.Content().max + block)));
  }

  EXPECT_TRUE(Texture::ShowAt(0.5f));  // More detail than at 0.1, so those decoded at 0.1 should be decoded again.
  EXPECT_FALSE(Texture::ShowAt(0.3f));
  const Sprite half(std::string_view(bytes), 1);
  // The box around the dot starts at (32, 52), so the block is the stored pixel (4, 4); alpha is multiplied in.
  EXPECT_EQ(PixelAt(half, 4, 4), (std::vector<int>{96, 32, 32, 96}));

  // An opaque picture of odd size stays opaque to its edge.
  Bitmap opaque({5, 3});
  for (size_t channel = 0; channel < opaque.bytes.size(); ++channel)
    opaque.bytes[channel] = channel % 4 == 3 ? 255 : 200;
  const Sprite odd(std::string_view(Png(opaque, folder)), 1);
  EXPECT_EQ(odd.Pixels().size, glm::ivec2(3, 2));
  EXPECT_EQ(PixelAt(odd, 2, 1), (std::vector<int>{200, 200, 200, 255}));
  EXPECT_EQ(odd.Content(), (Rect{{0, -1.f / 3}, {1.2f, 1}}));

  EXPECT_TRUE(Texture::ShowAt(1));
}

/// What a texture should store of a picture, worked out from its whole pixels: the box that shows something and a
/// margin of 8 (all of an opaque file), multiplied by alpha, each `shrink` x `shrink` block on the grid from the top
/// left averaged, a block over the edge repeating the edge.
Bitmap::Visible StoredFromWhole(const Bitmap& whole, bool isOpaqueFile, int shrink) {
  const Bitmap::Box box = isOpaqueFile ? Bitmap::Box{{0, 0}, whole.size} : whole.VisibleBox(8);
  const glm::ivec2 from = box.corner / shrink;
  const glm::ivec2 size = (box.corner + box.size + shrink - 1) / shrink - from;
  Bitmap stored(size);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      for (int channel = 0; channel < Bitmap::kRgba; ++channel) {
        int sum = 0;
        for (int dy = 0; dy < shrink; ++dy) {
          for (int dx = 0; dx < shrink; ++dx) {
            const uint8_t* pixel = whole.At(std::min((from.x + x) * shrink + dx, whole.size.x - 1),
                                            std::min((from.y + y) * shrink + dy, whole.size.y - 1));
            sum += channel == 3 ? pixel[3] : (pixel[channel] * pixel[3] + 127) / 255;
          }
        }
        stored.At(x, y)[channel] = static_cast<uint8_t>((sum + shrink * shrink / 2) / (shrink * shrink));
      }
    }
  }
  return {std::move(stored), {from * shrink, size * shrink}, whole.size};
}

/// A picture is decoded a row at a time, and stored as it would be from its whole pixels, whatever its kind.
TEST(PictureTest, APictureDecodedRowByRowIsStoredAsFromItsWholePixels) {
  const TempFolder folder;
  // Speckled: straight RGBA, 37 x 23, with a transparent (but coloured) band along the top and the left, and alpha
  // 0, 255 or between at random elsewhere, up to the right and bottom edges.
  const std::string speckled = FileBytes("tests/engine/render/speckled-interlaced.png");
  Bitmap opaque({7, 5}, Bitmap::kRgb);
  for (size_t i = 0; i < opaque.bytes.size(); ++i) opaque.bytes[i] = static_cast<uint8_t>(i * 37);
  Bitmap dot(kSize);
  std::fill(dot.At(97, 190), dot.At(100, 190), 200);
  // Rows that show something far apart, with nothing between them: each row's pixels move to a place of their own.
  Bitmap apart = WithDot({5, 12}, {9, 15});
  std::fill(apart.At(60, 170), apart.At(70, 170), 255);
  // A stair that runs to the right going down and back to the left, one row wider than the last, then narrower.
  Bitmap stair(kSize);
  for (int y = 30; y < 130; ++y) {
    const int step = y < 80 ? y - 30 : 130 - y;
    std::fill(stair.At(10 + step, y), stair.At(12 + 2 * step, y), static_cast<uint8_t>(40 + y));
  }
  struct Case {
    std::string name;
    std::string bytes;
    bool isOpaqueFile;
  };
  const Case cases[] = {
      {"speckled", Png(Bitmap::Decode(speckled), folder), false},
      {"speckled and interlaced", speckled, false},
      {"speckled, as WebP", FileBytes("tests/engine/render/speckled.webp"), false},
      {"a dot at the right edge", Png(dot, folder), false},
      {"two dots far apart", Png(apart, folder), false},
      {"a stair", Png(stair, folder), false},
      {"nothing", Png(Bitmap(kSize), folder), false},
      {"opaque, without alpha", Png(opaque, folder), true},
      {"opaque, as JPEG", FileBytes("tests/engine/render/gradient.jpg"), true},
  };
  for (const Case& one : cases) {
    const Bitmap whole = Bitmap::Decode(one.bytes);
    for (const auto [pixelsPerUnit, shrink] : {std::pair{1.f, 1}, {0.5f, 2}, {0.25f, 4}}) {
      SCOPED_TRACE(one.name + " at " + std::to_string(shrink));
      Texture::ShowAt(pixelsPerUnit);
      const Sprite decoded(std::string_view(one.bytes), 1);
      const Bitmap::Visible expected = StoredFromWhole(whole, one.isOpaqueFile, shrink);
      ASSERT_EQ(decoded.Pixels().size, expected.pixels.size);
      EXPECT_EQ(decoded.Pixels().bytes, expected.pixels.bytes);
      const Vec2 size = whole.size;
      const Vec2 from = expected.box.corner;
      const Vec2 to = from + Vec2(expected.box.size);
      EXPECT_EQ(decoded.Content(),
                (Rect{{from.x / size.x, (size.y - to.y) / size.y}, {to.x / size.x, (size.y - from.y) / size.y}}));
    }
  }
  Texture::ShowAt(1);
}

TEST(PictureTest, ARestingPictureComesBackAsItWasOrElseDrawsAsNothing) {
  const TempFolder folder;
  const std::string bytes = Png(WithDot({70, 20}, {80, 30}), folder);
  const auto picture = std::make_shared<Sprite>(std::string_view(bytes), 1);
  const Bitmap stored = picture->Pixels();
  Texture::LetRest(picture, [bytes] { return bytes; });
  picture->Rest();
  EXPECT_TRUE(picture->IsResting());
  EXPECT_TRUE(picture->Pixels().bytes.empty());
  const uint32_t revision = picture->Revision();
  EXPECT_TRUE(picture->Wake(true));
  EXPECT_FALSE(picture->IsResting());
  EXPECT_EQ(picture->Pixels().bytes, stored.bytes);
  EXPECT_NE(picture->Revision(), revision);  // A frame drawn while it was away is drawn again.

  std::vector<std::string> errors;
  const LogListener listener([&](LogLevel level, const std::string& message) {
    if (level == LogLevel::Error) errors.push_back(message);
  });
  const auto lost = std::make_shared<Sprite>(std::string_view(bytes), 1);
  Texture::LetRest(lost, []() -> std::string { throw std::runtime_error("the bundle is damaged"); });
  lost->Rest();
  EXPECT_TRUE(lost->Wake(true));
  EXPECT_TRUE(lost->IsResting());
  EXPECT_TRUE(lost->Wake(true));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0], testing::HasSubstr("the bundle is damaged"));
}

TEST(PictureTest, ADecodeGivenUpBeforeItsTurnIsNotDoneUnlessItIsWantedAgain) {
  const TempFolder folder;
  const std::string bytes = Png(WithDot({70, 20}, {80, 30}), folder);
  // Three decodes that hold every turn until they are let go.
  std::atomic<int> busy = 0;
  std::atomic<bool> letGo = false;
  std::vector<std::shared_ptr<Sprite>> holders;
  for (int holder = 0; holder < 3; ++holder) {
    holders.push_back(std::make_shared<Sprite>(std::string_view(bytes), 1));
    Texture::LetRest(holders.back(), [&busy, &letGo, bytes] {
      ++busy;
      while (!letGo) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      return bytes;
    });
    holders.back()->Rest();
    EXPECT_FALSE(holders.back()->Wake());
  }
  while (busy < 3) std::this_thread::sleep_for(std::chrono::milliseconds(1));

  const auto counted = [&bytes](std::atomic<int>& reads) {
    auto picture = std::make_shared<Sprite>(std::string_view(bytes), 1);
    Texture::LetRest(picture, [&reads, bytes] {
      ++reads;
      return bytes;
    });
    picture->Rest();
    return picture;
  };
  std::atomic<int> givenUpReads = 0;
  std::atomic<int> wantedAgainReads = 0;
  const auto givenUp = counted(givenUpReads);
  const auto wantedAgain = counted(wantedAgainReads);
  for (const auto& picture : {givenUp, wantedAgain}) {
    EXPECT_FALSE(picture->Wake());
    picture->Rest();
  }
  EXPECT_FALSE(wantedAgain->Wake());
  letGo = true;
  for (const auto& picture : holders) EXPECT_TRUE(picture->Wake(true));
  EXPECT_TRUE(wantedAgain->Wake(true));
  while (givenUp->IsWaking()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_EQ(givenUpReads, 0);
  EXPECT_EQ(wantedAgainReads, 1);

  EXPECT_TRUE(givenUp->Wake(true));
  EXPECT_EQ(givenUpReads, 1);
  EXPECT_EQ(givenUp->Pixels().bytes, wantedAgain->Pixels().bytes);
}

TEST(PictureTest, APictureDecodedAtLessDetailThanTheWindowNowShowsIsDecodedAgainWhenDrawn) {
  const TempFolder folder;
  const std::string bytes = Png(WithDot({70, 20}, {80, 30}), folder);
  const auto reread = [bytes] { return bytes; };
  Texture::ShowAt(0.25f);
  const auto early = std::make_shared<Sprite>(std::string_view(bytes), 1);
  Texture::ShowAt(1);
  const auto late = std::make_shared<Sprite>(std::string_view(bytes), 1);
  Texture::LetRest(early, reread);
  Texture::LetRest(late, reread);
  EXPECT_TRUE(early->IsResting());
  EXPECT_FALSE(late->IsResting());
  EXPECT_TRUE(early->Wake(true));
  EXPECT_EQ(early->Pixels().bytes, late->Pixels().bytes);
}

}  // namespace
}  // namespace engine
