#include "engine/render/Renderer.h"

#include <stdexcept>
#include <utility>

#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Gpu.h"
#include "engine/render/Painter.h"
#include "engine/render/Scenery.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

constexpr Color kBlack{0, 0, 0, 1};

/// Writes what one camera sees, or without one the overlays, as a pass of a draw list.
class PassWriter {
 public:
  PassWriter(DrawList& list, const Scenery& scenery, const Camera* camera)
      : _list(list),
        _scenery(scenery),
        _camera(camera),
        _toTarget(camera ? camera->WorldToPixels() : Affine()),
        _size(camera ? camera->PixelSize() : ScreenSize()) {}

  void Write(std::optional<Color> clear) {
    _list.BeginPass({.target = _camera ? _camera->target : nullptr,
                     .size = _size,
                     .clear = clear,
                     .blur = _camera ? _camera->BlurAmount() : 0});
    for (const Scenery::Piece& piece : _scenery.Pieces()) {
      if (!piece.IsSeenBy(_camera)) continue;
      if (piece.drawable) WriteDrawable(piece);
      for (const Scenery::Entry& entry : piece.graphics) WriteGraphic(entry);
    }
    if (_camera && _camera->postProcessing) WriteVignette();
  }

 private:
  Painter PainterFor(const Component& component) const { return {_list, _toTarget * component.GetNode().ToWorld()}; }

  void WriteDrawable(const Scenery::Piece& piece) {
    const Drawable& drawable = *piece.drawable;
    if (drawable.color.a <= 0) return;
    Painter painter = PainterFor(drawable);
    if (drawable.masking != Masking::None) {
      WriteMasks(piece.masks);
      painter.stencil = drawable.masking == Masking::Inside ? Stencil::Inside : Stencil::Outside;
    }
    Guarded(&drawable, [&] { drawable.Draw(painter); });
  }

  void WriteMasks(const std::vector<const PictureMask*>& masks) {
    if (_masksInStencil && *_masksInStencil == masks) return;
    _masksInStencil = &masks;
    _list.ClearStencil();
    for (const PictureMask* mask : masks) {
      Painter painter = PainterFor(*mask);
      painter.stencil = Stencil::Write;
      mask->Draw(painter);
    }
  }

  void WriteGraphic(const Scenery::Entry& entry) {
    const Graphic& graphic = *entry.graphic;
    Painter painter = PainterFor(graphic);
    painter.tint = graphic.tint.WithAlpha(graphic.tint.a * entry.alpha);
    painter.clip = _scenery.ClipOf(entry.clip, _toTarget);
    if (painter.tint.a <= 0 || IsFarOutOfSight(graphic.GetNode(), painter.clip)) return;
    Guarded(&graphic, [&] { graphic.Draw(painter); });
  }

  /// Shadows and overlong texts reach beyond their rectangles, hence the margin.
  bool IsFarOutOfSight(const Node& node, const ClipRegion& clip) const {
    const Rect sight = Grown(clip.box.value_or(Rect{{0, 0}, _size}), _size.y / 4);
    return !sight.Overlaps(_toTarget.Bounds(node.WorldRect()));
  }

  /// The soft inner edge of a frame that lies around the picture.
  void WriteVignette() {
    const Rect picture{{0, 0}, _size};
    const float reach = _size.x / 2;
    const Brush frame{.shading = Shading::Shape,
                      .color = {0, 0, 0, 0},
                      .box = Grown(picture, reach),
                      .radius = 2 * reach,
                      .border = reach,
                      .borderColor = _camera->vignette,
                      .softness = reach};
    Painter(_list, {}).Fill(frame, picture);
  }

  DrawList& _list;
  const Scenery& _scenery;
  const Camera* _camera;
  Affine _toTarget;
  Vec2 _size;
  const std::vector<const PictureMask*>* _masksInStencil = nullptr;
};

void WriteTargetPass(DrawList& list, const Scenery& scenery, const Camera& camera) {
  PassWriter(list, scenery, &camera).Write(camera.clears ? std::optional(camera.background) : std::nullopt);
}

}  // namespace

void WriteFrame(DrawList& list) {
  const Scenery scenery;
  list.Clear();
  for (const Camera* camera : scenery.Cameras()) {
    if (camera->target) WriteTargetPass(list, scenery, *camera);
  }
  std::optional<Color> clear = kBlack;
  for (const Camera* camera : scenery.ScreenCameras()) {
    if (camera->clears) clear = camera->background.WithAlpha(1);
    PassWriter(list, scenery, camera).Write(std::exchange(clear, std::nullopt));
  }
  PassWriter(list, scenery, nullptr).Write(clear);
  list.Finish();
}

struct Renderer::Output {
  explicit Output(Window& window) : window(window) {}

  Vec2 PixelsPerUnit() const { return Vec2(window.ScreenViewport().size) / Vec2(window.ScreenSize()); }

  Window& window;
  Gpu gpu;
  /// What the GPU's kept frame shows, and the list that is being written.
  DrawList drawn;
  DrawList next;
  Window::Viewport viewport;
  bool isShown = false;
};

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::Attach(Window& window) {
  Get<Screen>().size = window.ScreenSize();
  _output = std::make_unique<Output>(window);
}

void Renderer::Refresh() {
  Output& output = *_output;
  WriteFrame(output.next);
  const Window::Viewport viewport = output.window.ScreenViewport();
  if (output.next == output.drawn && viewport == output.viewport) return output.gpu.CollectGarbage();
  std::swap(output.drawn, output.next);
  output.next.Clear();
  output.viewport = viewport;
  output.gpu.Execute(output.drawn, output.PixelsPerUnit());
  output.isShown = false;
}

bool Renderer::Draw() {
  if (!_output) return false;
  Refresh();
  if (std::exchange(_output->isShown, true)) return false;
  _output->gpu.ShowFrame(_output->viewport);
  _output->window.Present();
  return true;
}

void Renderer::Invalidate() {
  if (_output) _output->isShown = false;
}

Bitmap Renderer::Capture(std::optional<Rect> part) {
  if (!_output) throw std::runtime_error("there is no window to capture");
  Refresh();
  Bitmap frame = _output->gpu.ReadFrame();
  if (!part) return frame;
  const Vec2 scale = _output->PixelsPerUnit();
  const Vec2 topLeft(part->min.x, ScreenSize().y - part->max.y);
  return frame.Crop(glm::round(topLeft * scale), glm::max(glm::round(part->Size() * scale), 1.f));
}

void Renderer::Render(Camera& camera) {
  if (!_output || !camera.target) return;
  DrawList list;
  WriteTargetPass(list, Scenery(), camera);
  _output->gpu.Execute(list, _output->PixelsPerUnit());
  _output->drawn.Clear();  // The screen may show the target.
}

}  // namespace engine
