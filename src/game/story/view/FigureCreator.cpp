/*
 * Brings a figure on screen for the line being spoken. The template is loaded first; if the
 * speaker is still the same and the camera rests, the old figures go dark and StartAnimation
 * begins the entry. PlayEntry then shows one figure together with the shared raw image.
 */
#include "game/story/view/FigureCreator.h"

#include "engine/Engine.h"
#include "game/story/controller/MyInk.h"
#include "game/story/view/AllAnimationForHistory.h"

namespace game {
namespace {
constexpr float kHalfTurn = 180;
}

void SwitchFiguresOff(MyInk& myInk) {
  for (const auto& node : {myInk.GOrawImage, myInk.GoPlayer, myInk.GoNPC}) node->SetActive(false);
}

engine::Routine FigureCreator::CreateCharacterFromRemoteAsset(std::string address) {
  // Copied before the wait, because the story's current speaker can change while the template
  // loads.
  const std::string speaker = Vars().Speaker();
  const bool isPlaced = co_await LoadTemplate(address);
  // On a slow network the reader may be lines ahead by now.
  if (isPlaced && speaker == Vars().Speaker()) EnterUnlessCameraMoves();
}

void FigureCreator::EnterUnlessCameraMoves() {
  if (!Vars().CameraAtRest()) return;
  // PlayEntry only switches nodes on, so without this the last line's figure could stay beside the
  // new one.
  SwitchFiguresOff(_myInk);
  StartAnimation();
}

void FigureCreator::PlayEntry(const engine::Ref<engine::Node>& figure, engine::Controller entry) {
  engine::Animator& holder = *_myInk.pers->Get<engine::Animator>();
  holder.SetController(std::move(entry));
  holder.SetSpeed(MyInk::SPEED_SHOW_CHARACTER);
  holder.SetEnabled(true);
  _myInk.GOrawImage->Get<engine::Animator>()->SetController(_myInk.allAnimationForHistory->rawImage);
  _myInk.GOrawImage->SetActive(true);
  figure->SetActive(true);
}

void FigureCreator::Face(const engine::Ref<engine::Node>& figure, bool isMirrored) {
  figure->SetRotation({0, isMirrored ? kHalfTurn : 0, 0});
}

}  // namespace game
