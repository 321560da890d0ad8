#include "engine/render/Renderer.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <utility>

#include "engine/base/Time.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Gpu.h"
#include "engine/render/Painter.h"
#include "engine/render/Scenery.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/TreeChanges.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

constexpr Color kBlack{0, 0, 0, 1};
/// In the data folder.
constexpr const char* kProgramFolder = "programs";
/// A picture that no frame has drawn for this long leaves memory (5 s at 60 frames a second)...
constexpr std::int64_t kFramesBeforeRest = 300;
/// ...unless it is small: those come and go too often, as blinking eyes do, to wait for a decode each time.
constexpr size_t kLeastBytesThatRest = 256 * 1024;
/// A picture that no frame has drawn since it was loaded rests sooner: a screen loads many that it shows only later
/// or never, such as a hidden language's title or a panel that is not open.
constexpr std::int64_t kFramesBeforeFirstRest = 60;
constexpr std::int64_t kFramesBetweenRests = 60;
/// How long the last frame stays at most while the next one's pictures are decoded again; then it shows without them.
constexpr std::chrono::milliseconds kLongestWaitForPictures{500};

template <class Visit>
void ForEachPicture(const DrawList& list, const Visit& visit) {
  for (const DrawList::Pass& pass : list.Passes()) {
    for (const DrawList::Batch& batch : pass.batches) {
      for (Texture* texture : {batch.paint.texture.get(), batch.paint.secondTexture.get()}) {
        if (texture) visit(*texture);
      }
    }
  }
}

/// True once all are back, or have failed to come back.
bool WakePictures(const DrawList& list, bool wait) {
  bool areBack = true;
  ForEachPicture(list, [&](Texture& texture) { areBack = texture.Wake(wait) && areBack; });
  return areBack;
}

/// How many frames have been written, by anyone: a graphic remembers only its last drawing.
std::uint64_t framesWritten = 0;

/// What a frame was made of: its passes, and what drew in them, in order.
struct FrameShape {
  struct Pass {
    const Texture* target;
    Vec2 size;
    std::optional<Color> clear;
    float blur;
    std::optional<Color> vignette;
    bool operator==(const Pass&) const = default;
  };

  void Clear() {
    passes.clear();
    drawn.clear();
    isStill = true;
  }

  std::vector<Pass> passes;
  /// The graphics and drawables. A drawable that goes makes as much of a change as one that moves.
  std::vector<const Component*> drawn;
  /// When checking: each graphic draws as it did before, and nothing else draws.
  bool isStill = true;
  bool operator==(const FrameShape& other) const { return passes == other.passes && drawn == other.drawn; }
};

/// Where a frame placed each graphic in each pass, kept for the next while nothing has moved: working it out again
/// reads every graphic's node and clipping, which a still frame need not do.
class Placements {
 public:
  struct Placed {
    int pass;
    const Graphic* graphic;
    Affine toTarget;
    ClipRegion clip;
    bool isFarOutOfSight;
  };

  /// All that placements depend on besides the graphics' nodes: the walk that found them, the trees' changes and
  /// moves, and each pass's camera, with the way from the world to its pixels and their size.
  struct Ground {
    std::uint64_t walk = 0;
    std::uint64_t changes = 0;
    std::uint64_t moves = 0;
    std::vector<std::tuple<const Camera*, Affine, Vec2>> passes;
    bool operator==(const Ground&) const = default;
  };

  /// Before each frame: the placements are kept if the ground is as it was.
  void Begin(Ground ground) {
    _mayKeep = ground == _ground;
    if (!_mayKeep) {
      _ground = std::move(ground);
      _placed.clear();
    }
    _next = 0;
  }

  /// The placement that the last frame found next, if it is of this graphic in this pass; from the first that is
  /// not, those after it are found again.
  const Placed* Kept(int pass, const Graphic& graphic) {
    if (_mayKeep && _next < _placed.size() && _placed[_next].pass == pass && _placed[_next].graphic == &graphic) {
      return &_placed[_next++];
    }
    _mayKeep = false;
    _placed.resize(_next);
    return nullptr;
  }

  void Keep(const Placed& placed) {
    _placed.push_back(placed);
    ++_next;
  }

 private:
  Ground _ground;
  std::vector<Placed> _placed;
  size_t _next = 0;
  bool _mayKeep = false;
};

/// The cameras of a frame's passes in order: those that draw into targets, those that reach the screen, and null for
/// the overlays.
std::vector<const Camera*> PassCameras(const Scenery& scenery) {
  std::vector<const Camera*> cameras;
  std::ranges::copy_if(scenery.Cameras(), std::back_inserter(cameras),
                       [](const Camera* camera) { return camera->target != nullptr; });
  std::ranges::copy(scenery.ScreenCameras(), std::back_inserter(cameras));
  cameras.push_back(nullptr);
  return cameras;
}

/// Writes what one camera sees, or without one the overlays, as a pass of a draw list. With `checking`, it writes
/// nothing, and finds out whether the frame would be drawn as before.
class PassWriter {
 public:
  PassWriter(DrawList& list, const Scenery& scenery, const Camera* camera, FrameShape* shape = nullptr,
             bool checking = false, Placements* placements = nullptr, int passNumber = 0)
      : _list(list),
        _scenery(scenery),
        _camera(camera),
        _toTarget(camera ? camera->WorldToPixels() : Affine()),
        _size(camera ? camera->PixelSize() : ScreenSize()),
        _shape(shape),
        _checking(checking),
        _placements(placements),
        _passNumber(passNumber) {}

  void Write(std::optional<Color> clear) {
    DrawList::Pass pass{.target = _camera ? _camera->target : nullptr,
                        .size = _size,
                        .clear = clear,
                        .blur = _camera ? _camera->BlurAmount() : 0};
    if (_shape) {
      _shape->passes.push_back({pass.target.get(), pass.size, pass.clear, pass.blur,
                                _camera && _camera->postProcessing ? std::optional(_camera->vignette) : std::nullopt});
    }
    if (!_checking) _list.BeginPass(std::move(pass));
    for (const Scenery::Piece& piece : _scenery.Pieces()) {
      if (!piece.IsSeenBy(_camera)) continue;
      if (piece.drawable) WriteDrawable(piece);
      for (const Scenery::Entry& entry : piece.graphics) WriteGraphic(entry);
    }
    if (_camera && _camera->postProcessing && !_checking) WriteVignette();
  }

 private:
  Painter PainterFor(const Component& component) const { return {_list, _toTarget * component.GetNode().ToWorld()}; }

  void WriteDrawable(const Scenery::Piece& piece) {
    const Drawable& drawable = *piece.drawable;
    if (drawable.color.a <= 0) return;
    if (_shape) _shape->drawn.push_back(&drawable);
    // Drawables keep no record of their last drawing.
    if (_checking) {
      _shape->isStill = false;
      return;
    }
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
    const Placements::Placed placed = PlaceOf(entry);
    Painter painter(_list, placed.toTarget);
    painter.tint = graphic.tint.WithAlpha(graphic.tint.a * entry.alpha);
    painter.clip = placed.clip;
    painter.modifier = entry.modifier;
    if (painter.tint.a <= 0 || placed.isFarOutOfSight) return;
    if (_shape) _shape->drawn.push_back(&graphic);
    if (_checking) {
      _shape->isStill = _shape->isStill && graphic.DrawsAsBefore(painter);
      return;
    }
    Guarded(&graphic, [&] { graphic.Draw(painter); });
  }

  Placements::Placed PlaceOf(const Scenery::Entry& entry) {
    const Graphic& graphic = *entry.graphic;
    if (_placements) {
      if (const Placements::Placed* kept = _placements->Kept(_passNumber, graphic)) return *kept;
    }
    Placements::Placed placed{.pass = _passNumber,
                              .graphic = &graphic,
                              .toTarget = _toTarget * graphic.GetNode().ToWorld(),
                              .clip = _scenery.ClipOf(entry.clip, _toTarget)};
    placed.isFarOutOfSight = IsFarOutOfSight(graphic.GetNode(), placed.clip);
    if (_placements) _placements->Keep(placed);
    return placed;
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
  FrameShape* _shape;
  bool _checking;
  Placements* _placements;
  int _passNumber;
  const std::vector<const PictureMask*>* _masksInStencil = nullptr;
};

void WriteTargetPass(DrawList& list, const Scenery& scenery, const Camera& camera, FrameShape* shape = nullptr,
                     bool checking = false, Placements* placements = nullptr, int passNumber = 0) {
  PassWriter(list, scenery, &camera, shape, checking, placements, passNumber)
      .Write(camera.clears ? std::optional(camera.background) : std::nullopt);
}

/// What placements of graphics stand on in a frame of this scenery, found by walk number `walk`.
Placements::Ground GroundOf(const Scenery& scenery, std::uint64_t walk) {
  Placements::Ground ground{.walk = walk, .changes = TreeChanges::Count(), .moves = TreeChanges::Moves()};
  for (const Camera* camera : PassCameras(scenery)) {
    ground.passes.emplace_back(camera, camera ? camera->WorldToPixels() : Affine(),
                               camera ? camera->PixelSize() : ScreenSize());
  }
  return ground;
}

/// Writes the frame into the list, or with `checking` only into the shape. With `placements`, the graphics are placed
/// as they were in the last frame, unless something has moved since.
void WriteFrame(DrawList& list, const Scenery& scenery, FrameShape* shape, bool checking,
                Placements* placements = nullptr, std::uint64_t walk = 0) {
  if (shape) shape->Clear();
  if (!checking) {
    list.Clear();
    ++framesWritten;
  }
  if (placements) placements->Begin(GroundOf(scenery, walk));
  int passNumber = 0;
  for (const Camera* camera : scenery.Cameras()) {
    if (camera->target) WriteTargetPass(list, scenery, *camera, shape, checking, placements, passNumber++);
  }
  std::optional<Color> clear = kBlack;
  for (const Camera* camera : scenery.ScreenCameras()) {
    if (camera->clears) clear = camera->background.WithAlpha(1);
    PassWriter(list, scenery, camera, shape, checking, placements, passNumber++)
        .Write(std::exchange(clear, std::nullopt));
  }
  PassWriter(list, scenery, nullptr, shape, checking, placements, passNumber).Write(clear);
  if (!checking) list.Finish();
}

/// The state of the pictures that a list draws, which `DrawList::Finish` noted.
bool PicturesAreAsNoted(const DrawList& list) {
  for (const DrawList::Pass& pass : list.Passes()) {
    for (const DrawList::Batch& batch : pass.batches) {
      uint32_t revision = 0;
      for (const Texture* texture : {batch.paint.texture.get(), batch.paint.secondTexture.get()}) {
        if (texture) revision += texture->Revision();
      }
      if (revision != batch.textureRevision) return false;
    }
  }
  return true;
}

}  // namespace

void WriteFrame(DrawList& list) { WriteFrame(list, Scenery(), nullptr, false); }

struct Renderer::Output {
  explicit Output(Window& window) : window(window), gpu(ProgramFolder()) {}

  static std::filesystem::path ProgramFolder() {
    const std::filesystem::path& data = Get<AppInfo>().dataFolder;
    return data.empty() ? data : data / kProgramFolder;
  }

  Vec2 PixelsPerUnit() const { return Vec2(window.ScreenViewport().size) / Vec2(window.ScreenSize()); }

  /// Whether the next list may be drawn: its pictures are all in memory, or have been waited for long enough.
  bool MayDrawNext(bool waitForPictures) {
    using Clock = std::chrono::steady_clock;
    if (WakePictures(next, waitForPictures)) {
      waitingSince.reset();
      isMissingPictures = false;
      return true;
    }
    if (!waitingSince) waitingSince = Clock::now();
    isMissingPictures = Clock::now() - *waitingSince >= kLongestWaitForPictures;
    return isMissingPictures;
  }

  /// Wakes the pictures that the shown frame was drawn without. Those that come back have a new revision, so that
  /// the frame is written again: a still screen writes no frame, and would otherwise wake none of them.
  void WakeMissingPictures(bool wait) {
    if (isMissingPictures && WakePictures(drawn, wait)) isMissingPictures = false;
  }

  /// Keeps pictures at the detail that the window shows. When it shows more, they are decoded again.
  void MatchDetail() {
    const float pixelsPerUnit = std::min(PixelsPerUnit().x, PixelsPerUnit().y);
    if (pixelsPerUnit == shownAt || pixelsPerUnit <= 0) return;  // A hidden window shows nothing to go by.
    shownAt = pixelsPerUnit;
    if (!Texture::ShowAt(pixelsPerUnit)) return;
    for (const auto& texture : Texture::ThoseThatMayRest()) {
      gpu.Forget(*texture);
      texture->Rest();
    }
  }

  /// Lets the pictures rest that neither the shown frame nor the next has drawn for a while, dropping the GPU's
  /// copies too; those that a closed scene showed rest as soon as the frame shows what came after it.
  void RestUnseenPictures() {
    const std::int64_t now = FrameNumber();
    for (const DrawList* list : {&drawn, &next}) {
      ForEachPicture(*list, [now](Texture& texture) { texture.lastDrawn = now; });
    }
    RestPicturesOfClosedScenes(now);
    if (now - lastRest < kFramesBetweenRests) return;
    lastRest = now;
    for (const auto& texture : Texture::ThoseThatMayRest()) {
      if (texture->firstSeen < 0) texture->firstSeen = now;
      const bool wasDrawn = texture->lastDrawn >= 0;
      const std::int64_t unseenFor = now - (wasDrawn ? texture->lastDrawn : texture->firstSeen);
      if (unseenFor < (wasDrawn ? kFramesBeforeRest : kFramesBeforeFirstRest)) continue;
      Rest(*texture);
    }
  }

  /// A screen that has gone is seldom shown again at once, and the next one is loading: keeping its pictures for the
  /// usual while would hold both screens' pictures together. So once a scene has closed and the frame shows what
  /// followed, the pictures that were drawn before and that it does not draw rest, and so do decodes still under way
  /// for them once they finish.
  void RestPicturesOfClosedScenes(std::int64_t now) {
    const std::uint64_t closings = Get<Scenes>().Closings();
    if (closings != seenClosings) {
      seenClosings = closings;
      closedAt = now;
      isRestingClosedScenes = true;
    }
    if (!isRestingClosedScenes) return;
    // Until the frame shows what followed, the closed scene's pictures may still be listed, or be listed again.
    bool isDone = drawnAt >= closedAt;
    for (const auto& texture : Texture::ThoseThatMayRest()) {
      if (texture->lastDrawn < 0 || texture->lastDrawn == now) continue;
      Rest(*texture);
      isDone = isDone && !texture->IsWaking();
    }
    isRestingClosedScenes = !isDone;
  }

  void Rest(Texture& texture) {
    if (texture.StoredBytes() < kLeastBytesThatRest) return;
    if (!texture.IsResting()) gpu.Forget(texture);
    texture.Rest();  // A resting one may hold pixels decoded for a frame that no longer shows it.
  }

  Window& window;
  Gpu gpu;
  /// What the GPU's kept frame shows, and the list that is being written.
  DrawList drawn;
  DrawList next;
  Window::Viewport viewport;
  bool isShown = false;
  /// The first frame is drawn straight into the window, which spares it a pass and a copy; the kept frame, which a
  /// window that was uncovered or a capture shows, catches up with the next refresh.
  bool hasDrawn = false;
  bool isKeptFrameBehind = false;
  std::optional<std::chrono::steady_clock::time_point> waitingSince;
  /// Whether the shown frame was drawn without pictures that were still coming back from rest.
  bool isMissingPictures = false;
  std::int64_t lastRest = 0;
  /// The frame at which `drawn` last matched what the scenes draw.
  std::int64_t drawnAt = -1;
  /// The scene closings seen so far, and the frame at which the last was seen; until the pictures of the closed
  /// scenes have all rested, each refresh looks for them.
  std::uint64_t seenClosings = 0;
  std::int64_t closedAt = 0;
  bool isRestingClosedScenes = false;
  float shownAt = 0;
  /// What each target that a camera drew into at once shows.
  std::map<const TargetTexture*, std::pair<std::weak_ptr<TargetTexture>, DrawList>> rendered;

  /// What draws, as the last frame found it. A still screen keeps it, since walking every node each frame to find the
  /// same would cost more than all the rest of a still frame.
  std::optional<Scenery> scenery;
  /// How many times it was found by walking the scenes.
  std::uint64_t walks = 0;
  Placements placements;

  const Scenery& SceneryNow() {
    if (!scenery || !scenery->StillHolds()) {
      scenery.emplace();
      ++walks;
    }
    return *scenery;
  }

  /// Whether the shown frame is the last one written, with its shape, and that of the one being written.
  bool showsLastWritten = false;
  std::uint64_t lastWritten = 0;
  FrameShape drawnShape;
  FrameShape nextShape;

  /// True when the next frame would draw just what is shown, which then need not be written at all.
  bool IsStill(const Scenery& scenery, const Window::Viewport& now) {
    if (!showsLastWritten || lastWritten != framesWritten || now != viewport) return false;
    scenery.FetchGraphics();
    WriteFrame(next, scenery, &nextShape, true, &placements, walks);
    return nextShape.isStill && nextShape == drawnShape;
  }
};

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::Attach(Window& window) {
  Get<Screen>().size = window.ScreenSize();
  _output = std::make_unique<Output>(window);
  _output->MatchDetail();
}

void Renderer::Refresh(bool waitForPictures, bool mayDrawIntoWindow) {
  Output& output = *_output;
  if (std::exchange(output.isKeptFrameBehind, false)) output.gpu.Execute(output.drawn, output.PixelsPerUnit());
  const Scenery& scenery = output.SceneryNow();
  const Window::Viewport viewport = output.window.ScreenViewport();
  output.WakeMissingPictures(waitForPictures);
  if (output.IsStill(scenery, viewport)) {
    output.drawnAt = FrameNumber();
    output.MatchDetail();
    output.RestUnseenPictures();
    if (PicturesAreAsNoted(output.drawn)) return output.gpu.CollectGarbage();
  }
  WriteFrame(output.next, scenery, &output.nextShape, false, &output.placements, output.walks);
  output.lastWritten = framesWritten;
  output.MatchDetail();
  output.RestUnseenPictures();
  if (output.next == output.drawn && viewport == output.viewport) {
    output.drawnAt = FrameNumber();
    output.showsLastWritten = true;
    std::swap(output.drawnShape, output.nextShape);
    return output.gpu.CollectGarbage();
  }
  output.showsLastWritten = false;
  if (!output.MayDrawNext(waitForPictures)) return;
  std::swap(output.drawn, output.next);
  std::swap(output.drawnShape, output.nextShape);
  output.drawnAt = FrameNumber();
  output.showsLastWritten = true;
  output.next.Clear();
  output.viewport = viewport;
  output.isKeptFrameBehind =
      mayDrawIntoWindow && !std::exchange(output.hasDrawn, true) && Gpu::CanDrawIntoWindow(output.drawn);
  output.gpu.Execute(output.drawn, output.PixelsPerUnit(),
                     output.isKeptFrameBehind ? std::optional(viewport) : std::nullopt);
  output.isShown = false;
}

bool Renderer::Draw() {
  if (!_output) return false;
  Refresh(false, true);
  if (std::exchange(_output->isShown, true)) return false;
  if (!_output->isKeptFrameBehind) _output->gpu.ShowFrame(_output->viewport);
  _output->window.Present();
  return true;
}

void Renderer::Invalidate() {
  if (_output) _output->isShown = false;
}

void Renderer::WaitUntilShown() {
  if (_output) _output->gpu.Finish();
}

bool Renderer::DrawNow(const DrawList& list) {
  if (!_output) return false;
  WakePictures(list, true);
  _output->gpu.Execute(list, {1, 1});
  // What the screen shows is drawn again only if it shows those textures: a new one, such as a mask that nothing
  // shows yet, leaves a still frame still.
  bool showsThem = false;
  ForEachPicture(_output->drawn, [&](const Texture& texture) {
    showsThem = showsThem || std::ranges::any_of(list.Passes(), [&](const DrawList::Pass& pass) {
                  return pass.target.get() == &texture;
                });
  });
  if (showsThem) {
    _output->drawn.Clear();
    _output->showsLastWritten = false;
  }
  return true;
}

Bitmap Renderer::ReadBack(const std::shared_ptr<Texture>& texture) {
  return _output ? _output->gpu.ReadTexture(texture) : Bitmap();
}

Bitmap Renderer::Capture(std::optional<Rect> part) {
  if (!_output) throw std::runtime_error("there is no window to capture");
  Refresh(true);
  Bitmap frame = _output->gpu.ReadFrame();
  if (!part) return frame;
  const Vec2 scale = _output->PixelsPerUnit();
  const Vec2 topLeft(part->min.x, ScreenSize().y - part->max.y);
  return frame.Crop(glm::round(topLeft * scale), glm::max(glm::round(part->Size() * scale), 1.f));
}

size_t Renderer::PictureBytesOnGpu() const { return _output ? _output->gpu.PictureBytes() : 0; }

bool Renderer::Render(Camera& camera) {
  if (!_output || !camera.target) return false;
  std::erase_if(_output->rendered, [](const auto& entry) { return entry.second.first.expired(); });
  auto& [owner, shown] = _output->rendered[camera.target.get()];
  DrawList list;
  ++framesWritten;
  WriteTargetPass(list, Scenery(), camera);
  list.Finish();
  if (owner.lock() == camera.target && list == shown) return false;
  WakePictures(list, true);
  _output->gpu.Execute(list, _output->PixelsPerUnit());
  owner = camera.target;
  shown = std::move(list);
  _output->drawn.Clear();  // The screen may show the target.
  _output->showsLastWritten = false;
  return true;
}

}  // namespace engine
