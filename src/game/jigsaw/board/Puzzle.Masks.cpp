/*
 * Records the draw lists that paint the piece outlines into mask textures, and submits them one at
 * a time. GenerateMaskFromMesh chooses the tile layout, then makes a target, a list and a material
 * for each tile, the material sharing the target that the list draws into. The materials are
 * therefore complete before their masks have pixels, and DrawMask has to run on each list before
 * the pieces can show properly.
 */
#include <cmath>

#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"
#include "game/jigsaw/board/Puzzle.h"
#include "game/jigsaw/board/PuzzleSettingsConstants.h"

namespace game {

std::vector<engine::DrawList> Puzzle::GenerateMaskFromMesh(const PuzzleMeshDataJob& job) {
  const float aspect = _pieceRectSize.x / _pieceRectSize.y;
  const float padding = Settings::kPuzzlePiecePaddingSize;
  // A padded cell, measured in cell heights: an aspect of 1.5 with a padding of 0.25 would give
  // 2.25 by 1.5.
  const engine::Vec2 box(aspect * (1 + 2 * padding), 1 + 2 * padding);
  // The pieces are never shown larger than their masks at the window's detail, which pictures are kept at too.
  _maskMaterialHelper = MaskMaterialHelper::For(_puzzleData->rows, _puzzleData->columns, aspect,
                                                Settings::kPuzzlePiecePixelResolution / engine::Texture::Shrink());
  _puzzlePieceMaterials.clear();

  const OutlineMesh mesh = job.GetMesh();
  std::vector<engine::Painter::Corner> corners;
  corners.reserve(mesh.vertices.size());
  for (const engine::Vec2 vertex : mesh.vertices) corners.push_back({vertex, {0, 0}});
  const std::vector<int> indices(mesh.indices.begin(), mesh.indices.end());

  // One list a tile, each drawing all outlines through a window onto its part of the layout.
  std::vector<engine::DrawList> lists;
  // The template's values hold before any piece has been made from it.
  const engine::Ref<PuzzlePiece> sample = _puzzlePieceTemplate->Root().Get<PuzzlePiece>();
  const glm::ivec2 tiles = _maskMaterialHelper.maxTextures;
  for (int row = 0; row < tiles.y; ++row) {
    for (int column = 0; column < tiles.x; ++column) {
      const glm::ivec2 tile(column, row);
      const PieceRect window = _maskMaterialHelper.TileWindow(tile, job.MeshSize(), aspect, padding);
      const engine::Vec2 pixels(_maskMaterialHelper.TilePixelSize(tile));
      auto mask = std::make_shared<engine::TargetTexture>(pixels, 1);
      engine::DrawList& list = lists.emplace_back();
      // The blur is divided by the padded cells the window spans, so a window four cells wide gets
      // a quarter of it across.
      const engine::Vec2 soften(Settings::kBlurMaskSize / std::ceil(window.width / box.x),
                                Settings::kBlurMaskSize / std::ceil(window.height / box.y));
      list.BeginPass({.target = mask, .size = pixels, .clear = engine::Color{0, 0, 0, 0}, .soften = soften});
      const engine::Vec2 scale = pixels / engine::Vec2(window.width, window.height);
      // Moves the window's corner to the origin, then scales: with x 2, width 4 and 1024 pixels, a
      // vertex at 3 lands on pixel 256.
      const engine::Affine toTile{{scale.x, 0}, {0, scale.y}, -engine::Vec2(window.x, window.y) * scale};
      engine::Painter(list, toTile).FillTriangles(engine::Brush{}, corners, indices);

      PieceMaterial material{.mask = std::move(mask)};
      const float effectSize = sample ? sample->HighlightEffectSize() : 0.f;
      // From a percentage of one padded cell to a share of the tile's width: 5 in a tile four
      // cells wide becomes 0.0125.
      material.effectSize = effectSize / 100 * box.x / window.width;
      material.effectStrength = (sample ? sample->HighlightStrength() : engine::Vec4(0)) / 100.f;
      // Rows outside and columns inside give the order of TileIndex, by which GeneratePuzzlePieces
      // looks the materials up.
      _puzzlePieceMaterials.push_back(std::move(material));
      list.Finish();
    }
  }
  return lists;
}

void Puzzle::DrawMask(const engine::DrawList& tile) {
  if (!engine::Get<engine::Renderer>().DrawNow(tile)) {
    engine::LogWarning("The masks of puzzle {} are not drawn: there is no window", _puzzleData->puzzleId);
  }
}

}  // namespace game
