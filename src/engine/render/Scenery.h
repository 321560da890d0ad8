#pragma once

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/scene/Layer.h"

namespace engine {

class Camera;
class Canvas;
class Clipper;
class Drawable;
class Graphic;
class PictureMask;
class VertexModifier;

/// Everything in the loaded scenes that draws, in drawing order. Both the picture and the hit tests come from it, so
/// they cannot disagree. It is a snapshot: use it at once and drop it.
class Scenery {
 public:
  static constexpr int kUnclipped = -1;

  /// A graphic with what it takes over from its ancestors.
  struct Entry {
    Graphic* graphic = nullptr;
    float alpha = 1;
    bool blocksTaps = true;
    int clip = kUnclipped;
    /// A mesh modifier on the graphic's own node.
    const VertexModifier* modifier = nullptr;
  };

  /// A drawable, or the graphics of a canvas.
  struct Piece {
    /// A null camera stands for the overlay.
    bool IsSeenBy(const Camera* camera) const;

    const Drawable* drawable = nullptr;
    /// The root canvas of the graphics.
    const Canvas* canvas = nullptr;
    Layer layer;
    std::vector<Entry> graphics;
    std::vector<const PictureMask*> masks;
  };

  Scenery();

  const std::vector<Piece>& Pieces() const { return _pieces; }
  /// The running cameras, by depth.
  const std::vector<const Camera*>& Cameras() const { return _cameras; }
  /// Those whose picture reaches the screen: none from before the last one that clears it.
  std::vector<const Camera*> ScreenCameras() const;
  /// The region of an entry's `clip`.
  ClipRegion ClipOf(int index, const Affine& worldToTarget) const;

 private:
  class Walk;
  struct ClipLink {
    const Clipper* clipper;
    int outer;
  };

  std::vector<Piece> _pieces;
  std::vector<const Camera*> _cameras;
  std::vector<ClipLink> _clips;
};

}  // namespace engine
