/*
 * Chooses how a line enters when its location stays. A quick darkening wins over a black, white or
 * red one, those over the two dims, and props are moved only when none of these is asked for. The
 * quick and the coloured darkenings also start a routine that moves the camera rig while the panel
 * plays. At the end the line goes to ShowHideLayerAndTapConstructor with word of whether its box
 * is already asked for; a cut-scene, a vehicle or a moving prop skips that step.
 */
#include "game/story/tap/LocationNotChangesConstructor.h"

#include "engine/ui/Canvas.h"
#include "game/story/controller/MyInk.h"
#include "game/story/controller/StoryRules.h"
#include "game/story/tap/CreateContentConstructor.h"
#include "game/story/tap/TurnOnOffTapMouseConstructor.h"
#include "game/story/view/AllAnimationForHistory.h"

namespace game {
namespace {
// Seconds from the start of a black, white or red darkening to the rig's jump, which the panel is
// meant to cover.
constexpr float kDarkestMoment = 0.56f;
constexpr float kRigDepth = 0.6f;
}  // namespace

void LocationNotChangesConstructor::Continues() {
  const InkVariables vars = Vars();
  const auto modeIs = [&](Darkening mode) { return vars.Is(InkVar::kDarkening, mode); };
  const AllAnimationForHistory& animations = *_myInk.allAnimationForHistory;
  // A prop in place counts as still, just as zero does; any other prop state, or any nonzero
  // vehicle, counts as movement.
  const bool nothingMoves = vars.IsZero(InkVar::kVehicle) && (vars.IsZero(InkVar::kPropAppearance) ||
                                                              vars.Is(InkVar::kPropAppearance, PropState::InPlace));
  const bool hasCutScene = !vars.IsZero(InkVar::kCutScene);
  bool textIsOnItsWay = true;

  if (vars.Fields(InkVar::kQuickDarkening, "=").Int(0) != 0) {
    EnterAfterQuickDarkening();
  } else if (modeIs(Darkening::Black) || modeIs(Darkening::White) || modeIs(Darkening::Red)) {
    EnterAfterDarkening();
  } else if (modeIs(Darkening::Dim)) {
    ShowDarkening(animations.PanelZatemn, CanvasOrder::kStoryOverDim, CanvasOrder::kDim);
  } else if (modeIs(Darkening::DeepDim)) {
    ShowDarkening(animations.PanelZatemn2, CanvasOrder::kStoryOverDim, CanvasOrder::kDeepDim);
  } else {
    // Called even when nothingMoves holds, because that test knows nothing of layer fades. With
    // vehicle and prop at zero and one layer fading this returns true, so the step at the end
    // still runs but does not ask for the box twice.
    textIsOnItsWay = MoveProps();
    if (nothingMoves && hasCutScene) {
      // The gate is closed before the cut-scene starts, so that a tap cannot move the story on
      // underneath it.
      _myInk.EnableMouseTap->TurnOffTap();
      _myInk.CreateContentConstructor->KatScenes();
    }
  }
  if (hasCutScene || !nothingMoves) return;
  _myInk.textPosleNPC = textIsOnItsWay ? "" : _myInk.NewText;
  _myInk.CreateContentConstructor->ShowHideLayerAndTapConstructor.Run(_myInk.NewText, textIsOnItsWay);
}

void LocationNotChangesConstructor::EnterAfterQuickDarkening() {
  ShowDarkening(_myInk.allAnimationForHistory->NewZatemnenie, CanvasOrder::kStory, CanvasOrder::kDarkening);
  _myInk.BlackoutOff();
  const float length = _myInk.DarkeningLength();
  // The rig jumps halfway through, and the box waits for the whole darkening plus the script's own
  // delay: with a length of 2 s and a text delay of 0.5 s, the jump comes at 1 s and the text is
  // asked for with 2.5 s.
  ChangePosition(length / 2);
  _myInk.CreateContentConstructor->CreateTextWithCharacter(_myInk.NewText, length + Vars().Float(InkVar::kTextDelay));
}

void LocationNotChangesConstructor::EnterAfterDarkening() {
  ShowDarkening(_myInk.allAnimationForHistory->PanelZatemnenie, CanvasOrder::kStory, CanvasOrder::kDarkening);
  _myInk.ShowEkran2(_myInk.NewText);
  _myInk.BlackoutOff();
  ChangePosition(kDarkestMoment);
}

/// Returns whether anything moves; the line then follows it, once however many things do.
bool LocationNotChangesConstructor::MoveProps() {
  const InkVariables vars = Vars();
  const bool vehicleDrives =
      vars.Is(InkVar::kVehicle, 1) || vars.Is(InkVar::kVehicle, 2) || vars.Is(InkVar::kVehicle, 3);
  if (vehicleDrives) _myInk.ActivAvtobus->SetActive(true);
  const bool propDisappears = vars.Is(InkVar::kPropAppearance, PropState::Disappears);
  if (propDisappears) _myInk.objectFromLocation->Get<engine::Animator>()->SetController(_myInk.Ischeznovenie);
  const bool layersMove = _myInk.CreateContentConstructor->LayersInOldStoriesConstructor.Run();

  if (!vehicleDrives && !propDisappears && !layersMove) return false;
  _myInk.PosleAvtobusa(_myInk.NewText);
  return true;
}

void LocationNotChangesConstructor::ShowDarkening(engine::Controller controller, int storyOrder, int darkeningOrder) {
  // Orders and controller are set before the panel is activated, so that it first shows at the
  // right depth and with the new animation.
  _myInk.canvas->sortingOrder = storyOrder;
  _myInk.canvasZatemnenie->sortingOrder = darkeningOrder;
  _myInk.DarkeningAnimator().SetController(std::move(controller));
  _myInk.ActivePanelZatemnenie->SetActive(true);
}

engine::Routine LocationNotChangesConstructor::ChangePosition(float delay) {
  co_await engine::Wait(delay);
  _myInk.PositionRigFromInk();
  // When the camera is not at rest the rig only takes its position; the rest position and the
  // scale are left as they were.
  if (!Vars().CameraAtRest()) co_return;
  Vars().Copy(InkVar::kPositionX, InkVar::kRestX);
  _myInk.ScaleRigFromInk(kRigDepth);
}

}  // namespace game
