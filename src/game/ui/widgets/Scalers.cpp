/*
 * Derives canvas scale factors and orthographic camera sizes from the screen's pixels, measured
 * against a 1080 x 2400 reference. The free functions hold the arithmetic, and the components
 * apply it to the canvas or camera on their own node, or to a list of canvases, at start or
 * shortly after being enabled. `WiderView` does the same for a camera it is handed: it remembers
 * the size, enlarges it and stretches the game's backdrops, and `Restore` puts the size back.
 */
#include "game/ui/widgets/Scalers.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace game {
namespace {

constexpr float kReferenceWidth = 1080;
constexpr float kReferenceHeight = 2400;
constexpr float kReferenceFactor = 1.35f;
constexpr float kStoryCameraSize = 4.95f;
constexpr auto kStep = 1ms;

constexpr struct {
  int width;
  int height;
  float size;
} kMenuCameraSizes[] = {{480, 800, 5.95f},  {720, 1280, 5.5f},   {1080, 1920, 5.5f},
                        {1080, 2160, 5.5f}, {1440, 2560, 5.5f},  {1440, 2960, 5.5f},
                        {1440, 3040, 5.5f}, {1080, 2400, 5.56f}, {750, 1334, 5.56f}};

}  // namespace

REGISTER_COMPONENT(IzmenitScaleCanvas);
REGISTER_COMPONENT(IzmenitScaleWidthCanvas);
REGISTER_COMPONENT(IzmenenieEkrana);
REGISTER_COMPONENT(IzmenenieEkranaInGame);
REGISTER_COMPONENT(IzmenenieMateriala);
REGISTER_COMPONENT(TopAlignedWorldView);

float CanvasFactorForHeight(int screenHeight) {
  return static_cast<float>(screenHeight) / kReferenceHeight * kReferenceFactor;
}

float CanvasFactorForWidth(int screenWidth) {
  return static_cast<float>(screenWidth) / kReferenceWidth * kReferenceFactor;
}

// On 1080 x 1920 the height gives 1.08 and the width 1.35, so 1.08 is used; on 1080 x 2640 the
// height gives 1.485 and the width's 1.35 wins.
float CanvasFactor(int screenWidth, int screenHeight) {
  return std::min(CanvasFactorForHeight(screenHeight), CanvasFactorForWidth(screenWidth));
}

// Only an exact match of both sides counts. A screen of 1080 x 2340 gets nothing, and
// `SceneScaler` then leaves the camera as it is.
std::optional<float> MenuCameraSize(int screenWidth, int screenHeight) {
  for (const auto& [width, height, size] : kMenuCameraSizes) {
    if (width == screenWidth && height == screenHeight) return size;
  }
  return std::nullopt;
}

float WorldCameraSize(float size, int screenWidth, int screenHeight) {
  if (screenWidth <= 0 || screenHeight <= 0) return size;
  const float phoneAspect = kReferenceWidth / kReferenceHeight;
  const float aspect = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
  // The phone's aspect is 0.45. On 1080 x 2700 it is 0.4, so a size of 5 becomes 5.625, and half
  // the visible width stays 2.25.
  return aspect < phoneAspect ? size * phoneAspect / aspect : size;
}

void WiderView::Widen(const engine::Ref<engine::Camera>& camera, engine::Node& game) {
  // A held `_camera` means that a widening is in effect. Widening again would save the enlarged
  // size as the camera's own, and `Restore` could not bring the first one back.
  if (!camera || _camera) return;
  _camera = camera;
  _ownSize = camera->orthographicSize;
  camera->orthographicSize = WorldCameraSize(_ownSize, engine::ScreenWidth(), engine::ScreenHeight());
  // The camera already has its new size here, while the phone's view is measured from the saved
  // one.
  CoverView(game, *camera, _ownSize);
}

void WiderView::CoverView(engine::Node& game, const engine::Camera& camera, float phoneSize) {
  constexpr float kLeeway = 0.1f;
  // The phone's view, a little within: what reaches its ends is drawn as far as the phone sees.
  const engine::Vec2 middle(camera.GetNode().WorldPosition());
  // Half the width and half the height: 2.25 by 5 for a size of 5.
  const engine::Vec2 phone(phoneSize * kReferenceWidth / kReferenceHeight, phoneSize);
  const engine::Rect phoneView{middle - phone + kLeeway, middle + phone - kLeeway};
  // Twice as far as the view reaches either way, which also covers a game that is swiped sideways.
  const engine::Vec2 view = camera.ViewSize();
  const float reach = 2 * std::max(view.x, view.y);

  // The world units by which each end of a picture goes on past itself, in the node's own units.
  const auto beyond = [&](const engine::Node& node, const engine::Rect& own) {
    const engine::Rect bounds = node.ToWorld().Bounds(own);
    const bool across = bounds.min.x <= phoneView.min.x && bounds.max.x >= phoneView.max.x;
    const bool down = bounds.min.y <= phoneView.min.y && bounds.max.y >= phoneView.max.y;
    // The ends run left, bottom, right, top, each 1 or 0. An end counts only if it reaches the
    // phone's view there and the picture spans that view in the other direction, so a full-width
    // strip along the bottom goes on downward but not sideways.
    const engine::Vec4 ends(down && bounds.min.x <= phoneView.min.x, across && bounds.min.y <= phoneView.min.y,
                            down && bounds.max.x >= phoneView.max.x, across && bounds.max.y >= phoneView.max.y);
    const auto toNode = node.ToWorld().Inverse();
    // A transform without an inverse, such as a scale of zero, gives no way back to the node's
    // units, so nothing is extended.
    if (!toNode || ends == engine::Vec4(0)) return engine::Vec4(0);
    const engine::Vec4 far = ends * reach;
    // The growth is added in world units and then converted, so a node scaled by 2 gets half the
    // number in its own units.
    const engine::Rect grown =
        toNode->Bounds({bounds.min - engine::Vec2(far.x, far.y), bounds.max + engine::Vec2(far.z, far.w)});
    // Multiplying by `ends` again keeps an end that should stay put at exactly zero, whatever the
    // conversion there and back adds to it.
    return glm::max(engine::Vec4(own.min.x - grown.min.x, own.min.y - grown.min.y, grown.max.x - own.max.x,
                                 grown.max.y - own.max.y),
                    engine::Vec4(0)) *
           ends;
  };

  // A backdrop is a picture on a node of its own; a pattern, a mesh's rectangle, goes on as it repeats.
  for (const auto& picture : game.GetAllInTree<engine::SpriteRenderer>(engine::Search::All)) {
    const engine::Node& node = picture->GetNode();
    // The single component is the renderer itself. The sprite is tested before its border is read,
    // and one with a border does not count as a backdrop.
    const bool isBackdrop = node.ChildList().empty() && node.Components().size() == 1 && picture->sprite &&
                            picture->sprite->border == engine::Vec4(0);
    if (isBackdrop) picture->beyond = beyond(node, picture->Bounds());
  }
  for (const auto& mesh : game.GetAllInTree<engine::Mesh>(engine::Search::All)) {
    if (mesh->points.empty()) mesh->beyond = beyond(mesh->GetNode(), engine::Centered(mesh->size));
  }

  // A screen's backdrop: a whole picture, centred, that covers all that the phone's canvas shows.
  const engine::Vec2 phoneCanvas = engine::Vec2(kReferenceWidth, kReferenceHeight) / kReferenceFactor - 1.f;
  for (const auto& image : game.GetAllInTree<engine::Image>(engine::Search::All)) {
    const engine::Node& node = image->GetNode();
    const engine::Vec2 size = node.ExtraSize();
    const bool isCentred = node.AnchorMin() == engine::Vec2(0.5f) && node.AnchorMax() == engine::Vec2(0.5f) &&
                           node.Offset() == engine::Vec2(0);
    const bool isBackdrop = image->sprite && image->sprite->border == engine::Vec4(0) && !image->material &&
                            image->fit == engine::ImageFit::Stretch && isCentred;
    // `phoneCanvas` is about 799 by 1776.8 (1080 and 2400 over 1.35, less one unit of tolerance),
    // so an 800 x 1778 image qualifies and goes on by 3556 at each end.
    if (isBackdrop && size.x >= phoneCanvas.x && size.y >= phoneCanvas.y)
      image->beyond = engine::Vec4(2 * std::max(size.x, size.y));
  }
}

// Does nothing without a camera. Letting go of it allows the next `Widen`; the backdrops keep
// their extension.
void WiderView::Restore() {
  if (_camera) _camera->orthographicSize = _ownSize;
  _camera = {};
}

void IzmenitScaleCanvas::Describe(engine::Schema<IzmenitScaleCanvas>& schema) {
  schema.Field("isCanvasToCamera", &IzmenitScaleCanvas::isCanvasToCamera);
}

// The order is spread over separate waits: the screen is read after the first, the factor is set
// after the second, and the mode changes, if at all, after a third.
engine::Routine IzmenitScaleCanvas::Zaderzkha() {
  const auto canvas = GetNode().Get<engine::Canvas>();
  co_await engine::Wait(kStep);
  const float factor = CanvasFactor(engine::ScreenWidth(), engine::ScreenHeight());
  co_await engine::Wait(kStep);
  canvas->SetScaleFactor(factor);
  if (!isCanvasToCamera) co_return;

  co_await engine::Wait(kStep);
  canvas->SetMode(engine::CanvasMode::Camera);
}

engine::Routine IzmenitScaleWidthCanvas::Scale() {
  co_await engine::Wait(kStep);
  // The height is ignored, so 1080 x 1920 gets 1.35 here and not the 1.08 of `CanvasFactor`.
  GetNode().Get<engine::Canvas>()->SetScaleFactor(CanvasFactorForWidth(engine::ScreenWidth()));
}

void SceneScaler::Describe(engine::Schema<SceneScaler>& schema) { schema.Field("canvass", &SceneScaler::canvass); }

void SceneScaler::OnStart() {
  scaleFloat = CanvasFactor(engine::ScreenWidth(), engine::ScreenHeight());
  for (const auto& canvas : canvass) canvas->SetScaleFactor(scaleFloat);
  // The node needs a camera only when `CameraSize` returns a value.
  if (const auto size = CameraSize()) GetNode().Get<engine::Camera>()->orthographicSize = *size;
}

std::optional<float> IzmenenieEkrana::CameraSize() const {
  return MenuCameraSize(engine::ScreenWidth(), engine::ScreenHeight());
}

std::optional<float> IzmenenieEkranaInGame::CameraSize() const { return kStoryCameraSize; }

void TopAlignedWorldView::OnStart() {
  auto& camera = *GetNode().Get<engine::Camera>();
  const float ownSize = camera.orthographicSize;
  camera.orthographicSize = WorldCameraSize(ownSize, engine::ScreenWidth(), engine::ScreenHeight());
  engine::Vec3 position = GetNode().LocalPosition();
  // The top edge lies one size above the camera. Growing from 5 to 5.625 lowers it by 0.625, which
  // leaves the top where it was; with no growth the camera does not move.
  position.y -= camera.orthographicSize - ownSize;
  GetNode().SetLocalPosition(position);
}

void IzmenenieMateriala::Describe(engine::Schema<IzmenenieMateriala>& schema) {
  schema.Field("material", &IzmenenieMateriala::material);
  schema.Field("spriteRenderer", &IzmenenieMateriala::spriteRenderer);
  schema.Field("ProzrachnostMateriala", &IzmenenieMateriala::ProzrachnostMateriala);
}

}  // namespace game
