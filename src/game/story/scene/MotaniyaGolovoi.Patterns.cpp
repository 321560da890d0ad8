/*
 * Moves the camera rig along whichever look-around patterns are running, one step a frame, and
 * carries out what has to follow once it arrives. StepPatterns walks a table whose rows give a
 * running flag, a route, the axis that decides arrival and the steps to run at the end; Step moves
 * the rig and Finish ends the pattern. The targets must be set before a flag goes up, and the
 * sweep leg, the velocity and the targets are kept between frames.
 */
#include <array>
#include <cmath>
#include <vector>

#include "engine/Engine.h"
#include "game/story/controller/MyInk.h"
#include "game/story/scene/HistoryScript.h"
#include "game/story/scene/MotaniyaGolovoi.h"
#include "game/story/view/TextAndImageinInkText.h"

namespace game {
namespace {

constexpr int kX = 0;
constexpr int kY = 1;
// Damping only creeps up on a target, so a leg counts as done once the rig is this near on its
// axis.
constexpr float kTolerance = 0.01f;
constexpr float kReturnTolerance = 0.008f;
/// How far the speakers' resting points lie from the end of a sweep.
constexpr float kSweepRestSpread = 1.35f;
constexpr int kRestingSpeed = 50;

enum class Route { Sweep, OneLeg, LookAndReturn };

}  // namespace

/// The steps that end a pattern.
enum class MotaniyaGolovoi::Ending {
  ClearRequest,
  CallRest,
  CallRestOfPath,
  StoreX,
  StoreY,
  StorePositionY,
  HideBackButton,
  ResetFigures,
  ShowSpeaker,
};

struct MotaniyaGolovoi::Pattern {
  int number;
  // Points at the flag itself, so that Finish can lower it for whichever row has ended.
  bool MotaniyaGolovoi::* isRunning;
  Route route;
  int axis;  ///< The one on which a leg ends.
  std::vector<Ending> always;
  /// Unless the move leads into the next location. A pattern without any never leads there.
  std::vector<Ending> whenStaying;
};

void MotaniyaGolovoi::StepPatterns() {
  using enum Ending;
  using Self = MotaniyaGolovoi;
  // clang-format off
  static const Pattern kPatterns[] = {
      {1, &Self::boolMotanieOne,   Route::Sweep,         kX, {CallRest, ResetFigures}, {StoreX, ClearRequest, ShowSpeaker}},
      {2, &Self::boolMotanieTwo,   Route::OneLeg,        kX, {ResetFigures}, {CallRest, StoreX, ShowSpeaker}},
      {4, &Self::boolMotanieFour,  Route::LookAndReturn, kX,
       {StoreX, HideBackButton, ClearRequest, CallRest, ResetFigures, ShowSpeaker}, {}},
      {5, &Self::boolMotanieFive,  Route::OneLeg,        kY, {ResetFigures},
       {ShowSpeaker, ClearRequest, CallRestOfPath, StorePositionY}},
      {6, &Self::boolMotanieSix,   Route::Sweep,         kY,
       {StoreY, ClearRequest, CallRestOfPath, ResetFigures, ShowSpeaker}, {}},
      {7, &Self::boolMotanieSeven, Route::LookAndReturn, kY,
       {StoreY, HideBackButton, ClearRequest, CallRestOfPath, ResetFigures, ShowSpeaker}, {}},
      {8, &Self::boolMotanieEight, Route::OneLeg,        kY, {ResetFigures},
       {ShowSpeaker, ClearRequest, CallRestOfPath, StoreX, StorePositionY}},
  };
  // clang-format on
  for (const Pattern& pattern : kPatterns) {
    if (!(this->*pattern.isRunning)) continue;
    boolAfterMotanie = true;
    if (Step(pattern)) Finish(pattern);
  }
}

bool MotaniyaGolovoi::Step(const Pattern& pattern) {
  switch (pattern.route) {
    case Route::Sweep:
      return StepSweep(pattern.axis);
    case Route::LookAndReturn:
      return StepLookAndReturn(pattern.axis);
    default:
      return StepToward(Motaniev3Left, pattern.axis, kTolerance);
  }
}

bool MotaniyaGolovoi::StepSweep(int axis) {
  const std::array legs = {Motaniev3Right, Motaniev3Left, Motaniev3Center};
  // A leg that is already reached hands over to the next within the same frame. The index stays at
  // 3 after the last leg, so RequestLookAround has to set it back to 0, or the next sweep would
  // end at once.
  for (; _sweepLeg < std::ssize(legs); ++_sweepLeg) {
    if (!StepToward(legs[_sweepLeg], axis, kTolerance)) return false;
  }
  return true;
}

/// The way back ends at the mirror image of the point looked at, not where the look began.
bool MotaniyaGolovoi::StepLookAndReturn(int axis) {
  // The flag splits the way out from the way back. A look at x = 3 returns to x = -3, and the
  // tighter tolerance applies there.
  if (historyScript->proverkamotaniya) return StepToward(-Motaniev3Left, axis, kReturnTolerance);
  if (StepToward(Motaniev3Left, axis, kTolerance)) {
    historyScript->goBtnBackMotanie->SetActive(true);
    myInk->palecTimer->SetActive(true);
    myInk->boolTimer = false;
  }
  // Arriving at the point looked at does not end the pattern: it stays running and holds the rig
  // there until the flag goes up.
  return false;
}

bool MotaniyaGolovoi::StepToward(engine::Vec3 target, int axis, float tolerance) {
  const float frameTime = engine::DeltaTime();
  // speed counts frames, so it is multiplied by the frame time: 50 at 0.02 s gives a smoothing
  // time of 1 s.
  cam->SetWorldPosition(engine::Damp(cam->WorldPosition(), target, velocity, speed * frameTime, frameTime));
  // Arrival is tested on the given axis alone; the other may still be short of its target.
  return std::abs(cam->WorldPosition()[axis] - target[axis]) < tolerance;
}

void MotaniyaGolovoi::Finish(const Pattern& pattern) {
  this->*pattern.isRunning = false;
  myInk->ZapuskNewlocation = true;
  StoreRestingPoints(pattern);
  for (const Ending step : pattern.always) Run(step);

  // A pattern with an empty whenStaying list does not ask, so patterns 4, 6 and 7 stay whatever
  // the script says.
  const bool leaves = !pattern.whenStaying.empty() && LeadsToNextLocation();
  if (leaves) {
    ResetLookAround();
    GoOnToNextLocation();
  } else {
    for (const Ending step : pattern.whenStaying) Run(step);
  }
  // Only a sweep that leads on to the next location skips the release of taps.
  EndMove(!leaves || pattern.route != Route::Sweep);
}

void MotaniyaGolovoi::StoreRestingPoints(const Pattern& pattern) {
  RestingPoints& points = *dialogovoe;
  for (const int axis : {kX, kY}) {
    // One-leg patterns store both axes, the others just the axis they end on.
    if (axis != pattern.axis && pattern.route != Route::OneLeg) continue;
    const bool isSweep = pattern.route == Route::Sweep;
    points.v3Center[axis] = Motaniev3Center[axis];
    // A sweep ending at x = 2 rests at 0.65 and 3.35; other routes give both sides the left
    // target.
    points.v3Left[axis] = isSweep ? Motaniev3Center[axis] - kSweepRestSpread : Motaniev3Left[axis];
    points.v3Right[axis] = isSweep ? Motaniev3Center[axis] + kSweepRestSpread : Motaniev3Left[axis];
  }
  points.Store();
  engine::LogInfo("MOTANIE {}", pattern.number);
}

void MotaniyaGolovoi::Run(Ending step) {
  switch (step) {
    case Ending::ClearRequest:
      return Vars().Set(InkVar::kLookAround, 0);
    case Ending::CallRest:
      return Vars().Call(InkFunction::kLookAround, {0, kRestingSpeed, 0, 0, 0});
    case Ending::CallRestOfPath:
      return Vars().Call(InkFunction::kLookAroundPath, {0, kRestingSpeed, 0, 0, 0, 0, 0, 0});
    case Ending::StoreX:
      return StoreRigX();
    case Ending::StoreY:
      return StoreRigY();
    case Ending::StorePositionY:
      return Vars().Set(InkVar::kPositionY, cam->WorldPosition().y);
    case Ending::HideBackButton:
      historyScript->proverkamotaniya = false;
      return historyScript->goBtnBackMotanie->SetActive(false);
    case Ending::ResetFigures:
      return ResetFigures();
    case Ending::ShowSpeaker:
      return ShowSpeakerAgain();
  }
}

}  // namespace game
