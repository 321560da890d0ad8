#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

class Painter;

/// Counts before the sorting order.
enum class SortingLayer { Background, Default, Foreground };
constexpr auto EnumNames(SortingLayer) { return std::array{"Background", "Default", "Foreground"}; }

/// Where a drawable shows, with regard to the `PictureMask`s that reach it.
enum class Masking { None, Inside, Outside };
constexpr auto EnumNames(Masking) { return std::array{"none", "inside", "outside"}; }

/// Something with a place in a camera's drawing order: by sorting layer, then sorting order, then from far to near
/// (larger z first), then in tree order.
class Sorted : public Component {
 public:
  static void Describe(Schema<Sorted>& schema);

  /// An unknown name is logged and changes nothing.
  void SetSortingLayer(const std::string& name);

  SortingLayer sortingLayer = SortingLayer::Default;
  int sortingOrder = 0;
};

/// Sorts everything below it as one thing; the orders inside count only against each other.
class DrawGroup : public Sorted {};

/// Something in the world that cameras draw, if they see its node's layer.
class Drawable : public Sorted {
 public:
  static void Describe(Schema<Drawable>& schema);

  virtual void Draw(const Painter& painter) const = 0;

  Color color;
  Material material;
  Masking masking = Masking::None;
};

/// A shape that masked drawables show inside or outside of. It reaches those in its own `DrawGroup` (all, when it has
/// none) whose order is above `backOrder` and at most `frontOrder`.
class PictureMask : public Component {
 public:
  static void Describe(Schema<PictureMask>& schema);

  void Draw(const Painter& painter) const;

  /// Masks where the picture is at least half opaque. Without one, the mask is a rectangle of `size` and `radius`.
  std::shared_ptr<Sprite> sprite;
  Vec2 size{1};
  float radius = 0;
  int backOrder = std::numeric_limits<int>::min();
  int frontOrder = std::numeric_limits<int>::max();
};

}  // namespace engine
