#pragma once

#include <cstdint>
#include <optional>

#include "engine/render/Drawable.h"

namespace engine {

class Camera;

enum class CanvasMode {
  Overlay,  ///< Fills the screen, above all cameras. Its world units are screen pixels.
  Camera,   ///< Fills its camera's view and sorts against sprites. Without a camera it is an overlay.
  World,    ///< Stays where its node is, for every camera that sees the node's layer.
};
constexpr auto EnumNames(CanvasMode) { return std::array{"overlay", "camera", "world"}; }

/// The root of a tree of graphics, which draw in tree order. Unless it lies in the world, it sets its node's size,
/// scale and position. A canvas inside another takes only `overrideSorting` and its order from its own fields.
class Canvas : public Sorted {
 public:
  static void Describe(Schema<Canvas>& schema);

  /// The outermost canvas on or above a node.
  static Canvas* RootOf(const Node& node);

  CanvasMode Mode() const { return _mode; }
  void SetMode(CanvasMode mode);
  Ref<Camera> GetCamera() const { return _camera; }
  void SetCamera(Ref<Camera> camera);
  bool IsOverlay() const;

  /// Screen pixels in one of its units.
  float ScaleFactor() const;
  /// Replaces the reference height.
  void SetScaleFactor(float factor);
  /// Scales it with the screen from a size that it was laid out for, weighing width against height.
  void SetReferenceResolution(Vec2 size, float match);

  /// Places the node for the present screen and camera. It happens by itself, on every change and every frame.
  void Fit();

  /// How far in front of its camera it stands.
  float planeDistance = 100;
  /// Inside another canvas: sort by its own order, and escape the clipping above it.
  bool overrideSorting = false;

 private:
  void OnEnable() override { Fit(); }
  void OnLateFrame() override { Fit(); }
  Vec2 PixelSize() const;
  /// `RootOf` its node is this one. Asked every frame, and answered again only when the trees have changed.
  bool IsRoot() const;

  CanvasMode _mode = CanvasMode::Overlay;
  Ref<Camera> _camera;
  float _scaleFactor = 1;
  /// Above zero, the canvas is this many units high on every screen.
  float _referenceHeight = 0;
  /// Above zero, with a reference height: a screen too narrow to hold this many units across at that height scales
  /// the canvas by its width instead, so that a layout drawn for this width never reaches off its sides.
  float _leastWidth = 0;
  /// Above zero, and unless `_referenceHeight` is set, the canvas scales between fitting this width (`_match` 0) and
  /// this height (1), by the geometric mean of the two scales that `_match` weighs.
  Vec2 _referenceResolution{0};
  float _match = 0;

  mutable std::optional<std::uint64_t> _rootFoundAt;
  mutable bool _isRoot = false;
};

}  // namespace engine
