/*
 * Makes sprites from packed picture files and works out the rectangle they cover in the world.
 * `DecodePicture` decodes the pixels and applies the settings straight away; the builder it
 * returns only hands the sprite over, first letting it rest if its bytes can be read again.
 */
#include "engine/render/Sprite.h"

#include <stdexcept>

#include "engine/assets/AssetKind.h"
#include "engine/base/Strings.h"

namespace engine {
namespace {

/// A setting of `N` numbers; one number serves for all.
template <int N>
glm::vec<N, float> Numbers(const PackedAsset& packed, const std::string& name, float usual) {
  const auto setting = packed.settings.find(name);
  if (setting == packed.settings.end()) return glm::vec<N, float>(usual);
  std::vector<std::string> words = Split(setting->second, " ");
  // Doubled spaces leave empty words, which must not count as numbers. A setting of nothing but
  // spaces ends with none and throws below, so the modulo never divides by zero.
  std::erase(words, "");
  if (words.size() != 1 && words.size() != N) {
    throw std::runtime_error("\"" + name + "\" needs " + std::to_string(N) + " numbers");
  }
  glm::vec<N, float> numbers;
  for (int i = 0; i < N; ++i) numbers[i] = ParseFloat(words[i % words.size()]);
  return numbers;
}

float Positive(const PackedAsset& packed, const std::string& name, float usual) {
  const float number = Numbers<1>(packed, name, usual).x;
  // Both settings read through here are later used as divisors.
  if (number <= 0) throw std::runtime_error("\"" + name + "\" must be above zero");
  return number;
}

AssetBuilder DecodePicture(const PackedAsset& packed) {
  auto sprite = std::make_shared<Sprite>(std::string_view(packed.bytes), Positive(packed, "resolution", 1));
  sprite->border = Numbers<4>(packed, "border", 0);
  sprite->pivot = Numbers<2>(packed, "pivot", sprite->pivot.x);
  sprite->pixelsPerUnit = Positive(packed, "pixels-per-unit", sprite->pixelsPerUnit);
  // `LetRest` belongs to the main thread, so the builder has to run there.
  return [sprite, reread = packed.reread](const AssetLookup&) {
    if (reread) Texture::LetRest(sprite, reread);
    return sprite;
  };
}

const AssetKind kPicture{"picture", &DecodePicture};

}  // namespace

Sprite::Sprite(Bitmap pixels, float resolution) {
  // The size is read before `pixels` is moved from.
  _size = Vec2(pixels.size) / resolution;
  StoreTrimmed(std::move(pixels));
}

Sprite::Sprite(std::string_view encoded, float resolution) { _size = Vec2(StoreDecoded(encoded)) / resolution; }

Rect Sprite::Bounds() const {
  // A size of 200 x 100 at 100 pixels per unit covers 2 x 1 units; a centred pivot puts it from
  // (-1, -0.5) to (1, 0.5).
  const Vec2 size = Size() / pixelsPerUnit;
  return {-pivot * size, (1.f - pivot) * size};
}

}  // namespace engine
