/*
 * Plays a page's entry: while the scene's camera is kept off the display, a second camera shows a
 * picture sliding to its resting place, and then the scene's camera takes over. The start sets up
 * cameras, layers and drawing order and schedules the movement; each frame then moves the picture
 * and tests for its arrival. Two flags steer this: one lets the picture move, the other ends the
 * work of each frame once the hand-over has begun.
 */
#include "game/home/page/MoveScene.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace game {
namespace {

constexpr auto kWaitBeforeSlide = 2s;
constexpr const char* kSlideLayer = "MyLayer";
constexpr int kNoDisplay = -2;
constexpr int kBackgroundOrder = 18;
constexpr int kCoverOrder = 19;
constexpr int kInterfaceOrder = 20;
/// In world units: what a position may lose on its way through the canvas's scale.
constexpr float kRoundingError = 1e-4f;

}  // namespace

REGISTER_COMPONENT(MoveScene);

void MoveScene::Describe(engine::Schema<MoveScene>& schema) {
  schema.Field("cam", &MoveScene::cam).Required();
  schema.Field("allCanvasInScene", &MoveScene::allCanvasInScene).Required();
  schema.Field("parentForCover", &MoveScene::parentForCover).Required();
  schema.Field("goRawImage", &MoveScene::goRawImage).Required();
  schema.Field("CanvasRawImage", &MoveScene::CanvasRawImage).Required();
  schema.Field("cameraForRawImage", &MoveScene::cameraForRawImage).Required();
  schema.Field("speedMove", &MoveScene::speedMove).Required();
}

void MoveScene::OnStart() {
  cam->rendererIndex = engine::Camera::kBlurring;
  cam->cullingMask = {kSlideLayer};
  cam->display = kNoDisplay;
  for (const auto& canvas : allCanvasInScene) {
    // The cover at 19 lies between the background canvas at 18 and the others at 20, so the first
    // entry of the list must stay the background.
    canvas->sortingOrder = canvas == allCanvasInScene.front() ? kBackgroundOrder : kInterfaceOrder;
    canvas->GetNode().SetLayer(engine::Layer(kSlideLayer));
  }
  parentForCover->Get<engine::DrawGroup>()->sortingOrder = kCoverOrder;
  StartMovingLater();
}

engine::Routine MoveScene::StartMovingLater() {
  co_await engine::Wait(kWaitBeforeSlide);
  // A picture that already stands at the goal's x hands over before the wait ends; movement must
  // not be switched on again after that.
  startMoveloc = !thisScene;
}

void MoveScene::OnFrame() {
  if (thisScene) return;
  const engine::Vec2 end(CanvasRawImage->WorldPosition());
  if (startMoveloc) MoveTowards(end);
  // Tested even before the movement starts, and on x alone. An exact comparison might never hold,
  // because the position read back can differ slightly from the one that was set.
  if (std::abs(goRawImage->WorldPosition().x - end.x) < kRoundingError) HandOver();
}

void MoveScene::MoveTowards(engine::Vec2 end) const {
  const engine::Vec2 position(goRawImage->WorldPosition());
  const float distance = glm::distance(position, end);
  const float step = speedMove * engine::DeltaTime();
  // The last step lands exactly on the goal, so the picture can't overshoot, and a distance of
  // zero is never divided by. With 10 units to go and a step of 2, the picture covers 0.2 of the
  // way.
  const engine::Vec2 next = distance <= step ? end : glm::mix(position, end, step / distance);
  goRawImage->SetWorldPosition({next, 0});
}

void MoveScene::HandOver() {
  thisScene = true;
  startMoveloc = false;

  for (const auto& canvas : allCanvasInScene) canvas->GetNode().SetLayer(engine::Layer("UI"));
  parentForCover->SetLayerOfTree(engine::Layer());
  cam->display = 0;
  cam->rendererIndex = engine::Camera::kPlain;
  cam->cullingMask = {"Default", "TransparentFX", "Ignore Raycast", "Water", "UI"};
  CanvasRawImage->SetActive(false);
  cameraForRawImage->SetActive(false);
}

}  // namespace game
