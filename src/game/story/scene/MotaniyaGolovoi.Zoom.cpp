/*
 * Runs the camera zoom a line has asked for. RequestZoom reads the parameters and raises isZoom;
 * OnFrame then starts Zoom, which makes one or two timed moves and hands over to AfterZoomMethod
 * to finish the move and bring the line back or go on to the next location.
 */
#include "game/story/scene/MotaniyaGolovoi.h"
#include "engine/Engine.h"
#include "game/story/controller/MyInk.h"
#include "game/story/scene/CameraZoomAnimation.h"

namespace game {
namespace {

constexpr int kOneMove = 1;
constexpr int kThereAndBack = 2;
/// The rig's scale that a zoom factor of 1 stands for.
constexpr float kUsualScale = 0.66f;

}  // namespace

void MotaniyaGolovoi::RequestZoom() {
  const InkFields zoom = Vars().Fields(InkVar::kZoom, ",");
  typeZoom = static_cast<int>(zoom.Float(0));
  zoomTime = zoom.Float(1);
  zoomDelay = zoom.Float(2);
  zoomValue = {zoom.Float(3), zoom.Float(4), zoom.Float(5)};
  zoomTime2 = zoom.Float(6);
  zoomDelay2 = zoom.Float(7);
  zoomValue2 = {zoom.Float(8), zoom.Float(9), zoom.Float(10)};
  smoothnessZoomType = Vars().Int(InkVar::kZoomCurve);
  // The way back goes to the stored resting place rather than to fields 8 to 10. A stored scale of
  // 0.99 gives a zoom factor of 0.99 / 0.66 = 1.5.
  if (typeZoom == kThereAndBack) {
    zoomValue2 = {Vars().Float(InkVar::kRestX), Vars().Float(InkVar::kPositionY),
                  Vars().Float(InkVar::kCameraScale) / kUsualScale};
  }
  isZoom = true;
}

engine::Routine MotaniyaGolovoi::Zoom() {
  // Lowered before the first wait, or OnFrame would start another zoom on the next frame.
  isZoom = false;
  myInk->isZoom = true;
  co_await MoveZoomObjects(zoomValue, zoomTime, zoomDelay);
  if (typeZoom != kOneMove) co_await MoveZoomObjects(zoomValue2, zoomTime2, zoomDelay2);
  // The move's last step comes in the same frame as the end of the wait.
  co_await engine::EndOfFrame();
  AfterZoomMethod();
}

engine::Pause MotaniyaGolovoi::MoveZoomObjects(engine::Vec3 target, float time, float pause) {
  for (const auto& object : myInk->cameraZoomList)
    object->SetZoom(time, target.x, target.y, target.z, smoothnessZoomType);
  // Both spans count: a time of 1.5 and a pause of 0.5 give a wait of 2.
  return engine::Wait(time + pause);
}

void MotaniyaGolovoi::AfterZoomMethod() {
  boolMotanieTwo = false;
  myInk->isZoom = false;
  myInk->vklucheniNastroiki = false;
  myInk->ButtonActivirovatBTNNastroiki->SetActive(true);
  myInk->ZapuskNewlocation = true;
  ResetFigures();
  if (LeadsToNextLocation()) {
    ResetZoom();
    GoOnToNextLocation();
  } else {
    StoreRigX();
    StoreRigY();
    // A later there-and-back zoom reads this scale for its way back.
    Vars().Set(InkVar::kCameraScale, cam->Scale().x);
    ShowSpeakerAgain();
    ResetZoom();
  }
  EndMove(true);
}

void MotaniyaGolovoi::ResetZoom() {
  Vars().Set(InkVar::kLookAround, 0);
  Vars().Set(InkVar::kZoom, kZoomAtRest);
  Vars().Set(InkVar::kZoomCurve, 1);
  myInk->priblizhenieKameriValue = kZoomAtRest;
}

}  // namespace game
