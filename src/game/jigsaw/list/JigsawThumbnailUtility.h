#pragma once

#include <map>
#include <memory>
#include <string>

namespace engine {
class Sprite;
class Texture;
}  // namespace engine

namespace game {

/// Small copies of the puzzles' pictures for the list, sharp or blurred, made once per puzzle and kept until the list
/// goes. The list never draws a full-size picture.
class JigsawThumbnailUtility {
 public:
  static constexpr int NormalThumbnailSize = 320;
  static constexpr int BlurWorkSize = 384;
  static constexpr int BlurPasses = 6;

  /// Null without a source, or when its pixels cannot be had.
  static std::shared_ptr<engine::Sprite> GetDisplayTexture(const std::shared_ptr<engine::Texture>& source,
                                                           const std::string& cacheKey, bool blur);
  static std::shared_ptr<engine::Sprite> CreateDownscaledTexture(const engine::Texture& source, int width);
  static std::shared_ptr<engine::Sprite> CreateBlurredTexture(const engine::Texture& source, int width);
  /// The height that keeps the source's proportions at `width`, halves to even, at least 1.
  static int ThumbnailHeight(float sourceWidth, float sourceHeight, int width);

  /// Drops both copies of one puzzle.
  static void RemoveFromCache(const std::string& cacheKey);
  static void ClearCache();
  static size_t CacheSize();
};

}  // namespace game
