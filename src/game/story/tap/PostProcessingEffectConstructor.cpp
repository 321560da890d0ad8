/*
 * Moves parts of the scene to the render layer named in MyInk, so that the story camera's culling
 * mask decides whether they are drawn. NewLayerinObject also sets that mask: the blurred layer
 * alone when blurring, the ordinary set otherwise. The layer name and the camera index must
 * therefore agree before these calls, or what is moved drops out of this camera's view.
 */
#include "game/story/tap/PostProcessingEffectConstructor.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/story/controller/MyInk.h"
#include "game/story/controller/StoryKeys.h"

namespace game {

void PostProcessingEffectConstructor::NewLayerinObject() {
  const bool blurs = _myInk.indexForCam == engine::Camera::kBlurring;
  _myInk.cam->rendererIndex = blurs ? engine::Camera::kBlurring : engine::Camera::kPlain;
  _myInk.cam->cullingMask = blurs ? engine::LayerMask{kBlurredLayer}
                                  : engine::LayerMask{kPlainLayer, "TransparentFX", "Ignore Raycast", "Water", "UI"};
  MoveToLayer(_myInk.udalitLocation);
}

void PostProcessingEffectConstructor::NewLayerCanvasConecinObject() { MoveToLayer(_myInk.PanelExit); }

void PostProcessingEffectConstructor::NewLayerFonKonecinObject() { MoveToLayer(_myInk.FonKonecIstorii); }

void PostProcessingEffectConstructor::NewLayerPersinObject() { MoveToLayer(_myInk.pers); }

void PostProcessingEffectConstructor::NewLayerCanvasAllTextObject() {
  // By way of camera space, which gives it the size and place that fill the view.
  _myInk.canvas->SetCamera(_myInk.cam);
  _myInk.canvas->SetMode(engine::CanvasMode::Camera);
  _myInk.canvas->SetMode(engine::CanvasMode::World);
  MoveToLayer(_myInk.canvas->GetNode());
}

void PostProcessingEffectConstructor::MoveToLayer(const engine::Ref<engine::Node>& node) {
  // An empty reference is skipped, so a caller may ask for a part that is not there at the moment.
  if (node) node->SetLayerOfTree(engine::Layer(_myInk.nameLayer));
}

}  // namespace game
