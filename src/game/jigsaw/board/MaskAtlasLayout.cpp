/*
 * Divides the mask of a whole puzzle into tiles that each fit a texture, and converts places in
 * the whole mask to places in a tile. For settles the pixels of a cell first, then the cells per
 * tile, then the number of tiles and the total size; the other methods only read these. The last
 * tile across or down may be smaller than the rest, which is why sizes are cut off at the total.
 */
#include "game/jigsaw/board/MaskAtlasLayout.h"

#include <algorithm>
#include <cmath>

#include "game/jigsaw/board/PuzzleSettingsConstants.h"

namespace game {

// Ties go to the even number under the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
int RoundHalfToEven(float value) { return static_cast<int>(std::nearbyint(value)); }

namespace {

int CeilDiv(int count, int by) { return (count + by - 1) / by; }

}  // namespace

// `rows` and `columns` must be at least 1, because values derived from them become divisors.
MaskMaterialHelper MaskMaterialHelper::For(int rows, int columns, float cellAspect, int cellHeight) {
  const int height = std::clamp(cellHeight, 1, Settings::kPuzzlePiecePixelResolution);
  const int width = std::max(1, RoundHalfToEven(cellAspect * static_cast<float>(height)));
  MaskMaterialHelper layout;
  layout.cellPixels = {width, height};
  // A cell larger than the texture limit would give 0, so at least one piece per tile is kept.
  layout.maxPiecesPerTexture = glm::max(Settings::kMaxMaskTextureSize / layout.cellPixels, 1);
  // As many rows as the pixels allow, at least one, shared out evenly between the tiles down.
  const int rowPixels = std::min(columns, layout.maxPiecesPerTexture.x) * width * height;
  const int rowsThatFit = std::clamp(Settings::kMostMaskTilePixels / rowPixels, 1, layout.maxPiecesPerTexture.y);
  const int tilesDown = CeilDiv(rows, rowsThatFit);
  // With 10 rows where 8 would fit, two tiles get 5 rows each instead of 8 and 2. The share never
  // exceeds `rowsThatFit`.
  layout.maxPiecesPerTexture.y = CeilDiv(rows, tilesDown);
  layout.maxTextures = (glm::ivec2(columns, rows) + layout.maxPiecesPerTexture - 1) / layout.maxPiecesPerTexture;
  layout.totalTextureSize = glm::ivec2(columns, rows) * layout.cellPixels;
  return layout;
}

glm::ivec2 MaskMaterialHelper::TilePixelSize(glm::ivec2 tile) const {
  const glm::ivec2 span = maxPiecesPerTexture * cellPixels;
  // With a span of 400 and a total of 1000, tiles 0, 1 and 2 measure 400, 400 and 200.
  return glm::min(span * (tile + 1), totalTextureSize) - glm::min(span * tile, totalTextureSize);
}

PieceRect MaskMaterialHelper::TileWindow(glm::ivec2 tile, engine::Vec2 meshSize, float cellAspect,
                                         float padding) const {
  // The mesh gives each cell its padding on both sides, in units of the cell height: a padding of
  // 0.25 makes the box 1.5 high.
  const engine::Vec2 box(cellAspect * (1 + 2 * padding), 1 + 2 * padding);
  const engine::Vec2 span = box * engine::Vec2(maxPiecesPerTexture);
  const engine::Vec2 min = glm::min(span * engine::Vec2(tile), meshSize);
  const engine::Vec2 max = glm::min(span * engine::Vec2(tile + 1), meshSize);
  return {min.x, min.y, max.x - min.x, max.y - min.y};
}

PieceRect MaskMaterialHelper::RectInTile(glm::ivec2 cell, const PieceRect& maskRect) const {
  const glm::ivec2 tile = TileOfCell(cell);
  const engine::Vec2 origin(TileOrigin(tile));
  const engine::Vec2 size(TilePixelSize(tile));
  const engine::Vec2 total(totalTextureSize);
  // Goes from fractions of the whole mask to pixels, then to fractions of the tile. With a total
  // of 1000 and a tile 400 wide starting at 400, x = 0.5 is pixel 500 and becomes 0.25.
  return {(maskRect.x * total.x - origin.x) / size.x, (maskRect.y * total.y - origin.y) / size.y,
          maskRect.width * total.x / size.x, maskRect.height * total.y / size.y};
}

}  // namespace game
