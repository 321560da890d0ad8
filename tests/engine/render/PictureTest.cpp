#include <gtest/gtest.h>

#include <algorithm>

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

}  // namespace
}  // namespace engine
