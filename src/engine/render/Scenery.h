#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Layer.h"

namespace engine {

class Camera;
class Canvas;
class Clipper;
class Graphic;
class GraphicGroup;
class Node;
class VertexModifier;

/// Everything in the loaded scenes that draws, in drawing order. Both the picture and the hit tests come from it, so
/// they cannot disagree. It is a snapshot: use it at once, or ask `StillHolds` before using it again.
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

  /// Whether walking the scenes now would find just what this walk found, for far less than a walk: nothing in the
  /// trees has changed (see `TreeChanges`), and none of the few values that their count leaves out, such as sorting
  /// orders, layers, fades and camera depths. It first places the canvases again, as a walk does.
  bool StillHolds();

  const std::vector<Piece>& Pieces() const { return _pieces; }
  /// The running cameras, by depth.
  const std::vector<const Camera*>& Cameras() const { return _cameras; }
  /// Asks memory for every graphic at once, before a walk that reads each of them. After a frame's sleep they have
  /// left the caches, and a walk that reads them one after another waits for each in turn; asked for together, they
  /// arrive side by side.
  void FetchGraphics() const;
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

  /// What the walk read besides the trees' shape, to be compared with what they hold now.
  struct Reads {
    using Order = std::tuple<SortingLayer, int, float>;
    struct Fade {
      const GraphicGroup* group;
      float alpha;
      bool blocksTaps;
    };
    struct CanvasKind {
      const Canvas* canvas;
      bool isOverlay;
      bool overrideSorting;
    };
    struct MaskReach {
      const PictureMask* mask;
      int backOrder;
      int frontOrder;
    };

    bool StillHold() const;

    std::uint64_t treeChanges = 0;
    std::vector<const Node*> sceneTops;
    std::vector<Canvas*> fitted;
    std::vector<std::pair<const Sorted*, Order>> orders;
    std::vector<std::pair<const Node*, Layer>> layers;
    std::vector<Fade> fades;
    std::vector<CanvasKind> canvases;
    std::vector<MaskReach> masks;
    std::vector<float> cameraDepths;
    /// Not read by the walk, but by the regions that it hands out.
    std::vector<float> clipRadii;
  };

  std::vector<Piece> _pieces;
  std::vector<const Camera*> _cameras;
  std::vector<ClipLink> _clips;
  Reads _reads;
};

}  // namespace engine
