/*
 * Replaces the shown location, either behind a darkening panel, by a cross-fade, or by leaving the
 * change to a cut-scene. The first two ways load the new location, place it through
 * CreateNewLocation and then bring the story variables and camera rig into line a frame later.
 * They differ in the old location: the darkening destroys it before the new one is placed, while
 * the cross-fade keeps it beside the new one for a while. `SmenaLocacii` is raised at the start
 * and lowered when the new location has settled.
 */
#include "game/story/tap/ChangeLocationConstructor.h"

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "game/core/RemoteAssetHolder.h"
#include "game/story/assets/StoryAssets.h"
#include "game/story/controller/LevelTable.h"
#include "game/story/controller/MyInk.h"
#include "game/story/controller/StoryKeys.h"
#include "game/story/scene/NewShowHideLayers.h"
#include "game/story/scene/PoyavlenieLocaciiCanvas.h"
#include "game/story/tap/CreateContentConstructor.h"
#include "game/story/tap/DelayType.h"
#include "game/story/view/AllAnimationForHistory.h"

namespace game {
namespace {

constexpr auto DELAY_AFTER_CHANGE_LOCATION = 0.5s;

// The cross-fade, at transition speed.
constexpr double kRevealStart = 0.5;
constexpr double kRevealSettled = 4.3;
constexpr double kOldLocationLifetime = 5.55;

// A darkening starts from the opacity that the panel already has: clear, half dark or almost dark.
constexpr float kClearLimit = 0.1f;
constexpr float kHalfDarkLimit = 0.6f;
constexpr float kHalfDarkLimitForCutScene = 0.5f;
constexpr float kAlmostDarkForCutScene = 0.9f;

}  // namespace

void ChangeLocationConstructor::ChangeLocation() {
  _myInk.SmenaLocacii = true;
  // Read once here, because the line is requested only after waits.
  _delayFromInk = Vars().Float(InkVar::kTextDelay);
  // No cross-fade means the darkening. With a cross-fade, a cut-scene takes the change over, and
  // without one the canvas version runs.
  if (Vars().IsZero(InkVar::kCrossFade)) {
    ChangeStandartLocation();
  } else if (Vars().IsZero(InkVar::kCutScene)) {
    CreateLocationWithCanvas(true);
  } else {
    HandOverToCutScene();
  }
}

engine::Routine ChangeLocationConstructor::ChangeStandartLocation() {
  co_await engine::Wait(DELAY_AFTER_CHANGE_LOCATION);
  // Checked after the wait, and also covers a cut-scene that comes before the location, which
  // ChangeLocation does not look at.
  if (!Vars().IsZero(InkVar::kCutSceneBeforeLocation) || !Vars().IsZero(InkVar::kCutScene)) {
    co_return HandOverToCutScene();
  }
  ChooseDarkening(kHalfDarkLimit, kHalfDarkLimit);
  _myInk.ActivePanelZatemnenie->SetActive(true);
  _myInk.DarkeningAnimator().SetSpeed(_myInk.speedZatemnenieLocKat);
  // Not awaited: the swap runs while the line's delay is worked out below.
  DestroyLocation();
  _myInk.BlackoutOff();

  // A chapter opening gets no line from here; the intro and the epigraph are started in
  // SettingsAfterCreateLocation.
  if (!Vars().Is(InkVar::kChapterOpening, ChapterOpening::None)) co_return;
  // A length of 3 at speed 2 takes 1.5 seconds, added to the delay so that the text waits for the
  // darkening.
  const float darkeningTime = _myInk.DarkeningLength() / _myInk.speedZatemnenieLocKat;
  _myInk.CreateContentConstructor->CreateTextWithCharacter(
      _myInk.NewText, GetFloatValue(DelayType::AfterChangeLocation) + _delayFromInk + darkeningTime);
}

/// The cut-scene changes the location when it is gone.
void ChangeLocationConstructor::HandOverToCutScene() {
  _myInk.ActivePanelZatemnenie->SetActive(false);
  ChooseDarkening(kHalfDarkLimitForCutScene, kAlmostDarkForCutScene);
  if (!Vars().Is(InkVar::kChapterOpening, ChapterOpening::None)) return;
  _myInk.KatscenaperedSmenoiLocacii = true;
  _myInk.CreateContentConstructor->KatScenes();
}

// The two limits can leave a gap in which the animator keeps its controller. At alpha 0.7 a normal
// change (0.6 and 0.6) takes PanelZatemn1, but a cut-scene (0.5 and 0.9) changes nothing. A fully
// opaque panel also keeps what it has.
void ChangeLocationConstructor::ChooseDarkening(float halfDarkLimit, float almostDarkFrom) {
  const AllAnimationForHistory& animations = *_myInk.allAnimationForHistory;
  const float alpha = _myInk.DarkeningColor().a;
  engine::Animator& animator = _myInk.DarkeningAnimator();
  if (alpha < kClearLimit) {
    animator.SetController(animations.PanelZatemnenie);
  } else if (alpha > kClearLimit && alpha <= halfDarkLimit) {
    engine::LogInfo("<= 0.6------------------------");
    animator.SetController(animations.PanelZatemn3);
  } else if (alpha > almostDarkFrom && alpha < 1) {
    animator.SetController(animations.PanelZatemn1);
  }
  _myInk.canvasZatemnenie->sortingOrder = CanvasOrder::kDarkening;
  _myInk.ZapuskNewlocation = false;
}

engine::Routine ChangeLocationConstructor::DestroyLocation() {
  // Loading while the screen darkens leaves no gap between the two locations.
  const auto loading = LoadLocation();
  co_await _myInk.WaitAtTransitionSpeed(_myInk.DarkeningLength() / 2);
  _myInk.location->SetActive(true);
  // The old location is destroyed only when the new one is ready. If loading throws, the routine
  // ends here and the old one stays.
  const auto loaded = co_await loading;
  engine::Destroy(_myInk.udalitLocation);
  CreateNewLocation(loaded);
}

engine::Task<std::shared_ptr<engine::Template>> ChangeLocationConstructor::LoadLocation() {
  // The slot holds the location that is shown, so the one before it leaves memory when its copy does.
  auto loaded = co_await LoadInto<engine::Template>(_myInk.remoteAssetHolder->locAddress,
                                                    LocationAddress(_myInk, _myInk.numLocation));
  // An empty result becomes an exception, so both callers go on with a real template only.
  if (!loaded) throw std::runtime_error(kLoadFailed);
  co_return loaded;
}

void ChangeLocationConstructor::CreateNewLocation(std::shared_ptr<engine::Template> loaded) {
  if (_myInk.numForAnimtionOnLocation != 0) {
    Vars().Call(InkFunction::kLocationAnimation, {0, 0, 0, 0, Vars().Text(InkVar::kTextDelay)});
    engine::LogInfo("numForAnimtionOnLocation: {}", _myInk.numForAnimtionOnLocation);
    // The request serves one change; left set, it would play again on the next location.
    _myInk.numForAnimtionOnLocation = 0;
  }
  _myInk.PlaceLocation(std::move(loaded));
  SettingsAfterCreateLocation();
}

engine::Routine ChangeLocationConstructor::SettingsAfterCreateLocation() {
  co_await engine::NextFrame();
  if (!_myInk.Position().HasUnscaledLocations()) _myInk.udalitLocation->SetScale({1, 1, kLocationDepth});
  _myInk.ZanulitNewLayerForEffect();
  if (Vars().Is(InkVar::kChapterOpening, ChapterOpening::Intro)) _myInk.ZapuskOpisaniyaGlavi();
  if (Vars().Is(InkVar::kChapterOpening, ChapterOpening::Epigraph)) _myInk.StartEpigraf();
  _myInk.RememberDarkeningAlpha();
  _myInk.CreateContentConstructor->LayersInOldStoriesConstructor.Run();
  _myInk.PositionRigFromInk();
  _myInk.ScaleRigFromInk(kLocationDepth);
  _myInk.priblizhenieKameriValue = kZoomAtRest;

  // The values below are reset after this wait, so that it still runs at the speed the story asked
  // for and `SmenaLocacii` stays raised until the reveal has settled.
  if (Vars().Int(InkVar::kCrossFade) == 1) co_await _myInk.WaitAtTransitionSpeed(kRevealSettled);
  _myInk.prevnumLocation = _myInk.numLocation;
  _myInk.SmenaLocacii = false;
  Vars().Set(InkVar::kTransitionSpeed, "1");
  Vars().Call(InkFunction::kDarkeningColor, {0, 0, 0});
  SettleLayerRequest();
}

/// Drops a layer request that was meant for the old location, unless the new one has layers of its own.
void ChangeLocationConstructor::SettleLayerRequest() {
  if (_myInk.udalitLocation->Get<NewShowHideLayers>()) _myInk.numForLocLayer = 0;
  // A pending request is dropped along with its variable. Otherwise a variable whose first field
  // is 1, as in "1-2", raises the request. A location with NewShowHideLayers always reaches that
  // second test, because its pending mark was cleared just above.
  if (_myInk.numForLocLayer == 1) {
    Vars().Set(InkVar::kLayers, kLayersAtRest);
    _myInk.numForLocLayer = 0;
  } else if (Vars().Fields(InkVar::kLayers, "-").Int(0) == 1) {
    _myInk.numForLocLayer = 1;
  }
}

engine::Routine ChangeLocationConstructor::CreateLocationWithCanvas(bool requestsLine) {
  _myInk.location->SetActive(true);
  _myInk.ZnachenieVvodaImeni = false;
  // The old location stays in sight, so the rig must not jump.
  const float rigX = _myInk.raspolozhenieLocacii->WorldPosition().x;
  Vars().Set(InkVar::kPositionX, rigX);
  Vars().Set(InkVar::kRestX, rigX);

  // Stays 0 when loading fails. The failure is reported and the line is still requested below, so
  // the story does not stall.
  float revealTime = 0;
  try {
    const auto loaded = co_await LoadLocation();
    // The slot holds one fading location, so an earlier one goes first. The current one must move
    // into it before CreateNewLocation, after which `udalitLocation` stands for the new location.
    engine::Destroy(_myInk.udalitLocationMyagkoePoyavlenie);
    _myInk.udalitLocationMyagkoePoyavlenie = _myInk.udalitLocation;
    if (_myInk.udalitLocation) _myInk.udalitLocation->SetTag(StoryTag::kFadingLocation);
    CreateNewLocation(loaded);
    if (const auto reveal = _myInk.udalitLocation->Get<PoyavlenieLocaciiCanvas>()) revealTime = reveal->RevealLength();
  } catch (...) {
    engine::ReportFailure(std::current_exception(), &_myInk);
  }

  co_await _myInk.WaitAtTransitionSpeed(kRevealStart);
  const float delay = revealTime + GetFloatValue(DelayType::AfterChangeLocation) + _delayFromInk;
  if (requestsLine) _myInk.CreateContentConstructor->CreateTextWithCharacter(_myInk.NewText, delay);
  DestroyLocationWithCanvas();
}

engine::Routine ChangeLocationConstructor::DestroyLocationWithCanvas() {
  // A local copy, because another cross-fade during the wait may put a different location in the
  // field, and that one must not be destroyed here.
  const auto oldLocation = _myInk.udalitLocationMyagkoePoyavlenie;
  co_await _myInk.WaitAtTransitionSpeed(kOldLocationLifetime);
  Vars().Set(InkVar::kCrossFade, "0");
  engine::Destroy(oldLocation);
}

}  // namespace game
