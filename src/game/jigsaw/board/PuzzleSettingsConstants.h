#pragma once

#include <glm/vec2.hpp>

/// The constants of the jigsaw board.
namespace game::Settings {

/// Samples taken along each edge of a piece's outline.
inline constexpr int kPointsPerEdge = 30;
/// Room around each cell for its tabs, as a share of the cell, in the padded layout of the masks.
inline constexpr float kPuzzlePiecePaddingSize = 0.35f;
/// The pixel height of one padded cell in a mask.
inline constexpr int kPuzzlePiecePixelResolution = 512;
inline constexpr glm::ivec2 kMaxMaskTextureSize{4096, 4096};
/// A mask tile is drawn in a frame of its own; rows of cells share a tile up to this many pixels, so that no frame of
/// the deal draws much more than the others.
inline constexpr int kMostMaskTilePixels = 1536 * 1024;
/// The height of a cell in the board's own units.
inline constexpr float kPuzzlePieceBoardSize = 150;
/// A release sooner and nearer than these after its press is a click.
inline constexpr float kPuzzlePieceClickTimeThreshold = 0.2f;
inline constexpr float kPuzzlePieceClickDistanceThreshold = 10;
/// How far the masks' outlines are softened, as a share of one padded cell.
inline constexpr float kBlurMaskSize = 0.003f;
/// How far outline corners move out, in cells, so that neighbours overlap by a hair.
inline constexpr float kPolygonStrength = 0.008f;
/// One padded cell must fit a mask tile across.
inline constexpr float kMaxCellAspect =
    static_cast<float>(kMaxMaskTextureSize.x) / static_cast<float>(kPuzzlePiecePixelResolution);

/// Those of the snap ripple: it spreads at this many cells a second, out to this many cells.
inline constexpr float kRippleCellsPerSecond = 10;
inline constexpr float kRippleReachInCells = 9;

}  // namespace game::Settings
