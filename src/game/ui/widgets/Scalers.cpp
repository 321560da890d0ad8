#include "game/ui/widgets/Scalers.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"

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

float CanvasFactor(int screenWidth, int screenHeight) {
  return std::min(CanvasFactorForHeight(screenHeight), CanvasFactorForWidth(screenWidth));
}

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
  return aspect < phoneAspect ? size * phoneAspect / aspect : size;
}

void WiderView::Widen(const engine::Ref<engine::Camera>& camera, engine::Node& game) {
  if (!camera || _camera) return;
  _camera = camera;
  _ownSize = camera->orthographicSize;
  camera->orthographicSize = WorldCameraSize(_ownSize, engine::ScreenWidth(), engine::ScreenHeight());
  if (camera->orthographicSize > _ownSize) CoverView(game, *camera);
}

void WiderView::CoverView(engine::Node& game, const engine::Camera& camera) {
  constexpr float kLeeway = 0.01f;
  const engine::Vec2 middle(camera.GetNode().WorldPosition());
  const engine::Vec2 half = camera.ViewSize() / 2.f;
  for (const auto& picture : game.GetAllInTree<engine::SpriteRenderer>()) {
    engine::Node& node = picture->GetNode();
    const engine::Rect own = picture->Bounds();
    const bool isBackdrop = node.ChildList().empty() && node.Components().size() == 1 && picture->sprite &&
                            std::abs(own.min.y + own.max.y) < kLeeway;
    if (!isBackdrop || !node.Parent()) continue;
    const engine::Rect bounds = node.ToWorld().Bounds(own);
    if (bounds.min.x > middle.x - half.x + kLeeway || bounds.max.x < middle.x + half.x - kLeeway) continue;
    const float height = bounds.Size().y;
    for (const float side : {1.f, -1.f}) {
      const bool showsPast = side > 0 ? bounds.max.y < middle.y + half.y : bounds.min.y > middle.y - half.y;
      if (!showsPast) continue;
      const engine::Ref<engine::Node> mirrored = engine::Instantiate(node, node.Parent());
      mirrored->SetName(node.Name() + (side > 0 ? "Above" : "Below"));
      const auto copy = mirrored->Get<engine::SpriteRenderer>();
      copy->flipY = !picture->flipY;
      const engine::Vec3 at = node.WorldPosition();
      mirrored->SetWorldPosition({at.x, at.y + side * height, at.z});
    }
  }
}

void WiderView::Restore() {
  if (_camera) _camera->orthographicSize = _ownSize;
  _camera = {};
}

void IzmenitScaleCanvas::Describe(engine::Schema<IzmenitScaleCanvas>& schema) {
  schema.Field("isCanvasToCamera", &IzmenitScaleCanvas::isCanvasToCamera);
}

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
  GetNode().Get<engine::Canvas>()->SetScaleFactor(CanvasFactorForWidth(engine::ScreenWidth()));
}

void SceneScaler::Describe(engine::Schema<SceneScaler>& schema) { schema.Field("canvass", &SceneScaler::canvass); }

void SceneScaler::OnStart() {
  scaleFloat = CanvasFactor(engine::ScreenWidth(), engine::ScreenHeight());
  for (const auto& canvas : canvass) canvas->SetScaleFactor(scaleFloat);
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
  position.y -= camera.orthographicSize - ownSize;
  GetNode().SetLocalPosition(position);
}

void IzmenenieMateriala::Describe(engine::Schema<IzmenenieMateriala>& schema) {
  schema.Field("material", &IzmenenieMateriala::material);
  schema.Field("spriteRenderer", &IzmenenieMateriala::spriteRenderer);
  schema.Field("ProzrachnostMateriala", &IzmenenieMateriala::ProzrachnostMateriala);
}

}  // namespace game
