#pragma once

#include "engine/render/Painter.h"
#include "engine/scene/Component.h"

namespace engine {

/// Something that fills its node's rectangle on a canvas.
class Graphic : public Component {
 public:
  static void Describe(Schema<Graphic>& schema);

  /// The size that its content asks for, in canvas units.
  virtual float PreferredWidth() const { return 0; }
  virtual float PreferredHeight(float /*width*/) const { return 0; }

  virtual void Draw(const Painter& painter) const = 0;
  /// True when drawing now with such a painter would add just what the last `Draw` added, so that a frame of such
  /// graphics need not be made again. A class that keeps no record of its last drawing says false.
  virtual bool DrawsAsBefore(const Painter& /*painter*/) const { return false; }

  Color color;
  /// Multiplies all that it draws. For run-time effects such as a button's press; it is not authored or copied.
  Color tint;
  /// Whether a tap in its rectangle stops here, however transparent it is. Only an `Image` starts with it on.
  bool takesTaps = false;
};

/// Beside a graphic, changes the vertices that it draws: gives them a second UV set, say. One a node.
class MeshModifier : public Component, public VertexModifier {};

/// A hard outline: the graphic drawn four times behind itself in `effectColor`, moved by `effectDistance` each way.
class Outline : public MeshModifier {
 public:
  static void Describe(Schema<Outline>& schema);

  std::vector<Copy> CopiesBehind() const override;

  Color effectColor{0, 0, 0, 0.5f};
  Vec2 effectDistance{1, -1};
  /// The outline fades with what it outlines.
  bool useGraphicAlpha = true;
};

/// Fades or locks all graphics on and below its node.
class GraphicGroup : public Component {
 public:
  static void Describe(Schema<GraphicGroup>& schema);

  /// False when a running group on or above the node is not interactable.
  static bool AllowsInteraction(const Node& node);

  float alpha = 1;
  /// Off, the controls below still stop taps but do not react.
  bool interactable = true;
  /// Off, taps pass through everything below.
  bool blocksTaps = true;
};

/// Hides, and keeps taps from, whatever its node's descendants show outside its upright rectangle.
class Clipper : public Component {
 public:
  static void Describe(Schema<Clipper>& schema);

  float radius = 0;
};

}  // namespace engine
