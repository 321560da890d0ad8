#pragma once

#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/base/Math.h"
#include "engine/render/Bitmap.h"

namespace engine {
class Sprite;
class Texture;
}  // namespace engine

namespace game {

/// Small copies of the puzzles' pictures for the list, sharp or blurred, made once per puzzle and kept until the list
/// goes, at the window's detail. The list never draws a full-size picture.
class JigsawThumbnailUtility {
 public:
  static constexpr int NormalThumbnailSize = 320;
  static constexpr int BlurWorkSize = 384;
  static constexpr int BlurPasses = 6;

  /// Null without a source, or when its pixels cannot be had. The copy is made on a worker thread, so that a list
  /// that scrolls to new puzzles keeps its frame rate.
  static engine::Task<std::shared_ptr<engine::Sprite>> GetDisplayTexture(std::shared_ptr<engine::Texture> source,
                                                                         std::string cacheKey, bool blur);
  /// The source's pixels at `width`, sharp or blurred. Any thread.
  static engine::Bitmap CreateDownscaledTexture(const engine::Bitmap& source, engine::Vec2 sourceSize, int width);
  static engine::Bitmap CreateBlurredTexture(const engine::Bitmap& source, engine::Vec2 sourceSize, int width);
  /// A thumbnail at the detail that pictures are kept at: halved `shrink` times over, each smaller copy made as the
  /// GPU makes its own, so that a cell shows the same pixels as from the whole thumbnail. Any thread.
  static engine::Bitmap AtDetail(engine::Bitmap thumbnail, int shrink);
  /// The height that keeps the source's proportions at `width`, halves to even, at least 1.
  static int ThumbnailHeight(float sourceWidth, float sourceHeight, int width);

  /// Drops both copies of one puzzle.
  static void RemoveFromCache(const std::string& cacheKey);
  static void ClearCache();
  static size_t CacheSize();
};

}  // namespace game
