#pragma once

#include <vector>

#include "game/jigsaw/board/PuzzleMeshDataJob.h"

namespace game {

/// How the padded layout of a board's masks is split into tiles no larger than the largest mask texture, each of as
/// many whole rows as `Settings::kMostMaskTilePixels` allows. One padded cell is `cellPixels` large; tiles are numbered
/// across first.
struct MaskMaterialHelper {
  glm::ivec2 cellPixels{0};
  /// Padded cells per tile, across and up.
  glm::ivec2 maxPiecesPerTexture{0};
  glm::ivec2 maxTextures{0};
  /// Of the whole layout.
  glm::ivec2 totalTextureSize{0};

  /// `cellAspect` is at most `Settings::kMaxCellAspect`. A padded cell is `cellHeight` pixels high, at most
  /// `Settings::kPuzzlePiecePixelResolution`.
  static MaskMaterialHelper For(int rows, int columns, float cellAspect, int cellHeight);

  int TileCount() const { return maxTextures.x * maxTextures.y; }
  int TileIndex(glm::ivec2 tile) const { return tile.x + maxTextures.x * tile.y; }
  glm::ivec2 TileOfCell(glm::ivec2 cell) const { return cell / maxPiecesPerTexture; }
  /// The pixel origin of a tile in the whole layout.
  glm::ivec2 TileOrigin(glm::ivec2 tile) const { return tile * maxPiecesPerTexture * cellPixels; }
  glm::ivec2 TilePixelSize(glm::ivec2 tile) const;
  /// The part of the padded layout that a tile shows, in mesh units.
  PieceRect TileWindow(glm::ivec2 tile, engine::Vec2 meshSize, float cellAspect, float padding) const;
  /// A piece's mask rectangle (normalized to the whole layout) inside its own tile, normalized to the tile.
  PieceRect RectInTile(glm::ivec2 cell, const PieceRect& maskRect) const;
};

/// Rounds half to even, as the layout's pixel sizes do.
int RoundHalfToEven(float value);

}  // namespace game
