#include "game/jigsaw/list/JigsawThumbnailUtility.h"

#include <cmath>
#include <map>

#include "engine/Engine.h"
#include "engine/async/Background.h"
#include "engine/render/Sprite.h"

namespace game {

namespace {

struct Cache {
  std::map<std::string, std::shared_ptr<engine::Sprite>> textures;
  /// Counts the clearings, so that a copy made across one is not kept.
  int generation = 0;
};

auto& TheCache() { return engine::Get<Cache>().textures; }

constexpr const char* kBlurSuffix = "_blur";
constexpr const char* kSharpSuffix = "_thumb";

/// The source's pixels with bilinear sampling, at `size`. The source may hold fewer pixels than it shows.
engine::Bitmap Scaled(const engine::Bitmap& source, glm::ivec2 size) {
  engine::Bitmap result(size);
  const engine::Vec2 step = engine::Vec2(source.size) / engine::Vec2(size);
  for (int y = 0; y < size.y; ++y) {
    const float sy = std::clamp((y + 0.5f) * step.y - 0.5f, 0.f, source.size.y - 1.f);
    const int y0 = static_cast<int>(sy);
    const int y1 = std::min(y0 + 1, source.size.y - 1);
    const float fy = sy - y0;
    for (int x = 0; x < size.x; ++x) {
      const float sx = std::clamp((x + 0.5f) * step.x - 0.5f, 0.f, source.size.x - 1.f);
      const int x0 = static_cast<int>(sx);
      const int x1 = std::min(x0 + 1, source.size.x - 1);
      const float fx = sx - x0;
      uint8_t* out = result.At(x, y);
      for (int channel = 0; channel < engine::Bitmap::kRgba; ++channel) {
        const auto at = [&](int px, int py) {
          return source.channels == engine::Bitmap::kRgba ? float(source.At(px, py)[channel])
                 : channel == 3                           ? 255.f
                                                          : float(source.At(px, py)[0]);
        };
        const float top = at(x0, y0) + (at(x1, y0) - at(x0, y0)) * fx;
        const float bottom = at(x0, y1) + (at(x1, y1) - at(x0, y1)) * fx;
        out[channel] = static_cast<uint8_t>(std::lround(top + (bottom - top) * fy));
      }
    }
  }
  return result;
}

/// One pass of the separable blur: five taps spread by `offset` pixels along one axis, clamped at the edges.
engine::Bitmap BlurPass(const engine::Bitmap& source, float offset, bool horizontal) {
  constexpr std::array kTaps{-1.f, -0.5f, 0.f, 0.5f, 1.f};
  constexpr std::array kWeights{0.12f, 0.22f, 0.32f, 0.22f, 0.12f};
  engine::Bitmap result(source.size);
  for (int y = 0; y < source.size.y; ++y) {
    for (int x = 0; x < source.size.x; ++x) {
      std::array<float, 4> sum{};
      for (size_t tap = 0; tap < kTaps.size(); ++tap) {
        const int shift = static_cast<int>(std::lround(kTaps[tap] * offset));
        const int sx = horizontal ? std::clamp(x + shift, 0, source.size.x - 1) : x;
        const int sy = horizontal ? y : std::clamp(y + shift, 0, source.size.y - 1);
        const uint8_t* pixel = source.At(sx, sy);
        for (int channel = 0; channel < 4; ++channel) sum[channel] += pixel[channel] * kWeights[tap];
      }
      uint8_t* out = result.At(x, y);
      for (int channel = 0; channel < 4; ++channel) out[channel] = static_cast<uint8_t>(std::lround(sum[channel]));
    }
  }
  return result;
}

/// The source's stored pixels, decoded again from its file on a thread of their own if they rest or have gone to the
/// GPU. Empty when they cannot be had.
engine::Task<engine::Bitmap> PixelsOf(std::shared_ptr<engine::Texture> texture) {
  if (texture->Pixels().bytes.empty()) {
    texture->Rest();
    while (!texture->Wake()) co_await engine::NextFrame();
  }
  engine::Bitmap pixels = texture->Pixels();
  // Unless something drew it meanwhile, only the thumbnail needed the picture.
  if (!texture->Pixels().bytes.empty()) texture->Rest();
  co_return pixels;
}

/// Keeps the size of the whole thumbnail, so that a cell fits it as before.
std::shared_ptr<engine::Sprite> AsSprite(engine::Bitmap pixels, int shrink) {
  auto sprite = std::make_shared<engine::Sprite>(std::move(pixels), 1.f / static_cast<float>(shrink));
  sprite->pixelsPerUnit = 1;
  return sprite;
}

}  // namespace

int JigsawThumbnailUtility::ThumbnailHeight(float sourceWidth, float sourceHeight, int width) {
  const float aspect = sourceWidth / sourceHeight;
  return std::max(1, static_cast<int>(std::nearbyint(static_cast<float>(width) / aspect)));
}

engine::Task<std::shared_ptr<engine::Sprite>> JigsawThumbnailUtility::GetDisplayTexture(
    std::shared_ptr<engine::Texture> source, std::string cacheKey, bool blur) {
  if (!source) co_return nullptr;
  const std::string key = cacheKey + (blur ? kBlurSuffix : kSharpSuffix);
  if (const auto cached = TheCache().find(key); cached != TheCache().end()) co_return cached->second;
  engine::Bitmap pixels = co_await PixelsOf(source);
  if (pixels.bytes.empty()) co_return nullptr;
  const int generation = engine::Get<Cache>().generation;
  const int shrink = engine::Texture::Shrink();
  engine::Bitmap made =
      co_await engine::ComputeInBackground([pixels = std::move(pixels), size = source->Size(), blur, shrink] {
        return AtDetail(blur ? CreateBlurredTexture(pixels, size, BlurWorkSize)
                             : CreateDownscaledTexture(pixels, size, NormalThumbnailSize),
                        shrink);
      });
  if (engine::Get<Cache>().generation != generation) co_return AsSprite(std::move(made), shrink);
  // Another cell may have asked for the same picture meanwhile.
  auto& held = TheCache()[key];
  if (!held) held = AsSprite(std::move(made), shrink);
  co_return held;
}

engine::Bitmap JigsawThumbnailUtility::CreateDownscaledTexture(const engine::Bitmap& source, engine::Vec2 sourceSize,
                                                               int width) {
  return Scaled(source, {width, ThumbnailHeight(sourceSize.x, sourceSize.y, width)});
}

engine::Bitmap JigsawThumbnailUtility::CreateBlurredTexture(const engine::Bitmap& source, engine::Vec2 sourceSize,
                                                            int width) {
  engine::Bitmap work = CreateDownscaledTexture(source, sourceSize, width);
  for (int pass = 0; pass < BlurPasses; ++pass) {
    const float offset = 2 + 1.5f * static_cast<float>(pass);
    work = BlurPass(BlurPass(work, offset, true), offset, false);
  }
  return work;
}

engine::Bitmap JigsawThumbnailUtility::AtDetail(engine::Bitmap thumbnail, int shrink) {
  // Each half samples the middle of each two by two block, as a GPU's smaller copies do: an even size averages them.
  for (; shrink > 1; shrink /= 2) thumbnail = Scaled(thumbnail, glm::max(thumbnail.size / 2, 1));
  return thumbnail;
}

void JigsawThumbnailUtility::RemoveFromCache(const std::string& cacheKey) {
  TheCache().erase(cacheKey + kBlurSuffix);
  TheCache().erase(cacheKey + kSharpSuffix);
}

void JigsawThumbnailUtility::ClearCache() {
  TheCache().clear();
  ++engine::Get<Cache>().generation;
}

size_t JigsawThumbnailUtility::CacheSize() { return TheCache().size(); }

}  // namespace game
