/*
 * Draws sprites into a fresh draw list and reads back the density noted for each, in stored pixels
 * per unit of the target. Rectangles cover stretched, turned, trimmed and half-size sprites; a
 * single triangle covers the other way of drawing.
 */
#include <gmock/gmock.h>

#include "engine/render/DrawList.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

/// The density decides which pictures get smaller copies, so it must follow the picture's stored pixels.
TEST(PainterTest, NotesHowManyStoredPixelsAUnitShows) {
  Bitmap framed({200, 100});
  for (int y = 30; y < 70; ++y) {
    for (int x = 40; x < 160; ++x) framed.At(x, y)[3] = 255;
  }
  const auto whole = std::make_shared<Sprite>(Bitmap({200, 100}, Bitmap::kRgba));
  const auto trimmed = std::make_shared<Sprite>(framed);
  const auto halfStored = std::make_shared<Sprite>(Bitmap({200, 100}), 2);
  struct Case {
    std::shared_ptr<Sprite> sprite;
    Affine toTarget;
    Vec2 size;
    float density;
  };
  // The denser axis counts: 200 pixels over 400 units give 0.5, but 100 over 100 give 1. Turned
  // and scaled by 0.25, 200 units cover 50 of the target, and 200 / 50 = 4.
  const Case cases[] = {
      {whole, {}, {200, 100}, 1},     {whole, {}, {100, 50}, 2},
      {whole, {}, {400, 100}, 1},     {whole, Affine::From({5, 5}, {0, 0, 90}, {0.25f, 0.25f}), {200, 100}, 4},
      {trimmed, {}, {200, 100}, 1},   {trimmed, {}, {50, 25}, 4},
      {halfStored, {}, {100, 50}, 2},
  };
  for (const Case& test : cases) {
    DrawList list;
    list.BeginPass({});
    Painter(list, test.toTarget).Fill({.texture = test.sprite}, {{0, 0}, test.size}, {{0, 0}, {1, 1}});
    EXPECT_NEAR(list.Densities().at(test.sprite.get()), test.density, 1e-3) << test.size.x;
  }

  DrawList list;
  list.BeginPass({});
  const std::array<Painter::Corner, 3> corners = {{{{0, 0}, {0, 0}}, {{50, 0}, {1, 0}}, {{0, 25}, {0, 1}}}};
  const std::array indices = {0, 1, 2};
  Painter(list, {}).FillTriangles({.texture = whole}, corners, indices);
  // The triangle's sides span the whole picture: 200 / 50 and 100 / 25 are both 4.
  EXPECT_NEAR(list.Densities().at(whole.get()), 4, 1e-3);
}

}  // namespace
}  // namespace engine
