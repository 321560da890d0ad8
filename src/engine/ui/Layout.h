#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"

/// Rectangles that follow their content. Layouts are applied after the late callbacks of every frame in which a tree
/// changed (see `TreeChanges`) or a graphic that they measure asks for another size.
///
/// A child of a row or column keeps its own size, unless it is a text, which takes the room it needs, or has a
/// `SizeFitter` or a `LayoutItem`. Children that are switched off leave no gap.
namespace engine {

class Data;

/// Lays a tree out now, with the layouts around it, so that sizes can be read right after a change.
void RebuildLayout(Node& node);

/// Room inside a rectangle's edges. In content: one number, `[sides, ends]` or `[left, top, right, bottom]`.
struct Padding {
  static Padding FromData(const Data& data);

  /// Left and top.
  Vec2 before{0};
  /// Right and bottom.
  Vec2 after{0};
};

/// `Start` is the left or the top.
enum class Alignment { Start, Center, End, Stretch };
constexpr auto EnumNames(Alignment) { return std::array{"start", "center", "end", "stretch"}; }

/// A component that the layout pass visits.
class LayoutRule : public Component {
 public:
  /// Tells the layout pass to lay out again. A subclass that has one of its own calls this one too.
  void OnFieldsChanged() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

/// Places the children of its node. An axis is 0 for x and 1 for y; widths are settled before heights.
class Arrangement : public LayoutRule {
 public:
  static void Describe(Schema<Arrangement>& schema);

  /// The length that its children need.
  virtual float Measure(int axis) const = 0;
  virtual void Arrange(int axis) = 0;

  /// The children that it places, until it is asked again.
  const std::vector<Node*>& Items() const;
  float Spacing(int axis) const { return _spacing[axis]; }
  /// The room before and after the children along an axis: left and right, or top and bottom.
  void SetPaddingOn(int axis, float before, float after);

 protected:
  float PaddingOn(int axis) const { return _padding.before[axis] + _padding.after[axis]; }
  float Room(int axis) const;
  /// `start` counts from the left or top padding.
  void Place(Node& child, int axis, float start, float length) const;

 private:
  Padding _padding;
  Vec2 _spacing{0};
  /// Kept, since the layout asks on every frame.
  mutable std::vector<Node*> _items;
};

/// Children one after another. `justify` places them along the line, where `stretch` makes them equal; `align` across.
class LineLayout : public Arrangement {
 public:
  static void Describe(Schema<LineLayout>& schema);

  float Measure(int axis) const override;
  void Arrange(int axis) override;

 protected:
  LineLayout(int axis, Alignment align) : _axis(axis), _align(align) {}

 private:
  void ArrangeAlong(const std::vector<Node*>& items) const;
  void ArrangeAcross(const std::vector<Node*>& items) const;
  std::vector<float> ShareOut(const std::vector<Node*>& items, float room) const;

  int _axis;
  Alignment _justify = Alignment::Start;
  Alignment _align;
};

class RowLayout : public LineLayout {
 public:
  RowLayout() : LineLayout(0, Alignment::Center) {}
};

class ColumnLayout : public LineLayout {
 public:
  ColumnLayout() : LineLayout(1, Alignment::Stretch) {}
};

/// Cells of one size in centred rows, from the top left.
class GridLayout : public Arrangement {
 public:
  static void Describe(Schema<GridLayout>& schema);

  float Measure(int axis) const override;
  void Arrange(int axis) override;

 private:
  int ColumnCount() const;
  float Length(int axis, int cells) const;

  Vec2 _cell{100};
  /// 0 for as many as fit.
  int _columns = 0;
};

/// Gives its node the size of its own layout or text.
class SizeFitter : public LayoutRule {
 public:
  static void Describe(Schema<SizeFitter>& schema);

  bool Fits(int axis) const { return axis == 0 ? _width : _height; }
  /// Holds a length between `min` and `max`.
  float Limit(int axis, float length) const;

 private:
  bool _width = false;
  bool _height = false;
  Vec2 _min{0};
  /// 0 for no limit.
  Vec2 _max{0};
};

/// What a node asks of the layout of its parent. Its fields are set only from content and animations, so that the
/// layout learns of every change.
class LayoutItem : public Component {
 public:
  static void Describe(Schema<LayoutItem>& schema);

  void OnFieldsChanged() override;

  bool Ignores() const { return _ignore; }
  std::optional<float> Length(int axis) const { return axis == 0 ? _width : _height; }
  float Growth() const { return _grow; }

 private:
  /// The layout leaves the node alone.
  bool _ignore = false;
  std::optional<float> _width;
  std::optional<float> _height;
  /// Above 0, its length along the line is this share of what the others leave.
  float _grow = 0;
};

}  // namespace engine
