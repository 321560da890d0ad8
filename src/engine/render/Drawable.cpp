/*
 * Declares the settings by which drawables are sorted and masked, and draws the shape of a mask.
 * Drawable's description extends that of Sorted, so the sorting fields are listed once;
 * PictureMask is no Sorted and has a range of orders instead.
 */
#include "engine/render/Drawable.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Schema.h"

namespace engine {

REGISTER_COMPONENT(DrawGroup);
REGISTER_COMPONENT(PictureMask);

void Sorted::Describe(Schema<Sorted>& schema) {
  schema.Field("sortingLayer", &Sorted::sortingLayer);
  schema.Field("sortingOrder", &Sorted::sortingOrder);
}

void Sorted::SetSortingLayer(const std::string& name) {
  constexpr auto kNames = EnumNames(SortingLayer{});
  const auto found = std::ranges::find(kNames, name);
  if (found == kNames.end()) return LogWarning("{}: there is no sorting layer \"{}\"", Path(), name);
  // A name's place in the list is the enum's value, so both must keep the same order: "Foreground"
  // is third, which gives 2.
  sortingLayer = static_cast<SortingLayer>(found - kNames.begin());
}

void Drawable::Describe(Schema<Drawable>& schema) {
  schema.Extends<Sorted>();
  schema.Field("color", &Drawable::color);
  schema.Field("material", &Drawable::material);
  schema.Field("masking", &Drawable::masking);
}

void PictureMask::Describe(Schema<PictureMask>& schema) {
  schema.Field("sprite", &PictureMask::sprite);
  schema.Field("size", &PictureMask::size);
  schema.Field("radius", &PictureMask::radius);
  schema.Field("backOrder", &PictureMask::backOrder);
  schema.Field("frontOrder", &PictureMask::frontOrder);
}

void PictureMask::Draw(const Painter& painter) const {
  // A sprite brings its own bounds, and `size` and `radius` then count for nothing.
  if (sprite) return painter.Fill({.texture = sprite}, sprite->Bounds());
  painter.Fill({.shading = Shading::Shape, .box = Centered(size), .radius = radius}, Centered(size));
}

}  // namespace engine
