/*
 * Runs a cut-scene from request to dismissal while the line's text is held in _heldText.
 * ShowOrSkip loads and shows a picture, and after the viewing time a tap either moves on to the
 * next chain member or calls Dismiss. Dismiss starts two routines side by side, one removing the
 * picture and one bringing the location back, and their waits are timed against each other. The
 * held line is released in a different place for a darkening, a cross-fade and a location change.
 */
#include "game/story/tap/KatScenesConstructor.h"

#include "engine/Engine.h"
#include "game/core/RemoteAssetHolder.h"
#include "game/story/assets/StoryAssets.h"
#include "game/story/controller/MyInk.h"
#include "game/story/controller/StoryKeys.h"
#include "game/story/tap/CreateContentConstructor.h"
#include "game/story/tap/DelayType.h"
#include "game/story/tap/VariableTriggerFromInkConstructor.h"

namespace game {
namespace {

constexpr engine::Vec3 kCutScenePosition{0, 0, 1.6f};
/// The idle count starts here, so that the hint comes sooner than on a line.
constexpr int kIdleHeadStart = 45;

// At transition speed.
constexpr double kShowTime = 0.7;
constexpr double kViewingTime = 5.5;
constexpr double kLeaveTime = 0.75;
constexpr double kDarkeningStart = 0.2;
// At speed 1 the darkening starts at 0.2 s, the location returns at 0.2 + 0.55 = 0.75 s, and the
// picture goes at 0.75 + 0.1 = 0.85 s. The location is thus back before the picture is removed,
// with no empty frame between them.
constexpr double kLingerUnderDarkening = 0.1;
constexpr double kLingerUnderCrossFade = 5.5;
constexpr double kTextAfterDarkening = 2.5;
constexpr float kTextAfterCrossFade = 3.5f;

}  // namespace

void KatScenesConstructor::ShowKatScene(std::string text) {
  _heldText = std::move(text);
  _myInk.HideBtnPhone();
  _myInk.ButtonActivirovatBTNNastroiki->SetActive(false);
  _myInk.GOOpenSettings->SetActive(false);
  _myInk.vklucheniNastroiki = true;
  CreateKatScene();
}

engine::Routine KatScenesConstructor::CreateKatScene() {
  co_await engine::NextFrame();
  _endKats = !Vars().IsZero(InkVar::kCutSceneChained);
  numKat = 0;
  ShowOrSkip([this] { return Vars().Int(InkVar::kCutScene); });
}

engine::Routine KatScenesConstructor::startNextKat() {
  co_await _myInk.WaitAtTransitionSpeed(kLeaveTime);
  const InkFields chain = Vars().Fields(InkVar::kCutSceneChain, "-");
  const int member = numKat++;
  // The first picture comes from the cut-scene variable and the chain holds those after it. For a
  // chain of 4-7-9, the first tap shows 4 and sets numKat to 1, the third shows 9 and sets it to
  // 3, and since 3 < 3 is false the next tap dismisses.
  _endKats = numKat < chain.Count();
  ShowOrSkip([chain, member] { return chain.Int(member); });
}

// The number comes as a function so that it is read inside the try: an error in reading it is
// treated like a failed load. Without a picture, the flow goes straight to Dismiss, which still
// releases the held line.
engine::Routine KatScenesConstructor::ShowOrSkip(std::function<int()> number) {
  try {
    if (co_await Show(number())) co_return;
  } catch (const std::exception& error) {
    engine::LogError("The cut-scene cannot be shown: {}", error.what());
  }
  Dismiss();
}

engine::Task<bool> KatScenesConstructor::Show(int number) {
  // With three cut-scenes, 0 to 2 are valid and 3 throws; ShowOrSkip catches it.
  if (number < 0 || number >= std::ssize(_myInk.NamespisokKatScene)) {
    throw std::out_of_range(fmt::format("the story has no cut-scene {}", number));
  }
  const auto loaded =
      co_await LoadInto<engine::Template>(_myInk.remoteAssetHolder->katAddress, _myInk.NamespisokKatScene[number]);
  // Set before the result is checked, because a failed load also leads through Dismiss to
  // HideKatScene, which releases the address and clears this flag.
  _myInk.perviZapuskKatAddress = true;
  if (!loaded) co_return false;
  if (_myInk.showNewColorKat) _myInk.CreateContentConstructor->BlackoutColorKatSceneConstructor.ChangeColorNew();
  _myInk.DarkenScreen();

  // The swap waits for the darkening to take hold. Until then the location, or the previous
  // picture of the chain, stays in view.
  co_await _myInk.WaitAtTransitionSpeed(kShowTime);
  _myInk.location->SetActive(false);
  engine::Destroy(_shown);
  loaded->Root().SetTag(StoryTag::kCutScene);
  _shown = engine::Instantiate(loaded);
  _shown->SetWorldPosition(kCutScenePosition);
  // Not awaited, so Show reports success at once and the tap surface appears later, after the
  // viewing time.
  VkluchitCanvasDeleteKatScene();
  co_return true;
}

engine::Routine KatScenesConstructor::VkluchitCanvasDeleteKatScene() {
  co_await _myInk.WaitAtTransitionSpeed(kViewingTime);
  _myInk.Timer = kIdleHeadStart;
  _myInk.boolTimer = true;
  _myInk.ZapuskTimer();
  _myInk.CanvasDeleteKatScene->SetActive(true);
}

void KatScenesConstructor::KatSceneButton() {
  // Hidden before anything else, so that one picture can't be tapped twice; the next picture
  // brings the surface back after its own viewing time.
  _myInk.CanvasDeleteKatScene->SetActive(false);
  _myInk.StopIdleHint();
  if (_endKats) {
    startNextKat();
  } else {
    Dismiss();
  }
}

void KatScenesConstructor::Dismiss() {
  // Read once and handed to both routines, because HideKatScene and its counterpart must take the
  // same branch.
  const bool crossFades = !Vars().IsZero(InkVar::kCrossFade);
  HideKatScene(crossFades);
  ShowZatemnenieEkranaPosleKatScene(crossFades);
}

engine::Routine KatScenesConstructor::HideKatScene(bool crossFades) {
  // A later line may put another cut-scene into _shown during the long cross-fade wait, so this
  // routine keeps its own handle to the picture it must destroy.
  const auto leaving = _shown;
  co_await _myInk.WaitAtTransitionSpeed(kLeaveTime + (crossFades ? 0 : kLingerUnderDarkening));
  // The line can be tapped away before a cross-fade ends, and the next must not find the request still up.
  Vars().Set(InkVar::kCutScene, 0);
  Vars().Call(InkFunction::kCutSceneChain, {0, 1, 0, 0, 0, 0, "0"});
  if (crossFades) co_await _myInk.WaitAtTransitionSpeed(kLingerUnderCrossFade);

  engine::Destroy(leaving);
  _myInk.remoteAssetHolder->katAddress.Release();
  _myInk.perviZapuskKatAddress = false;
  _myInk.GOOpenSettings->SetActive(false);
  _myInk.ButtonActivirovatBTNNastroiki->SetActive(true);
  // Only the plain darkening releases the line here. A cross-fade does it in
  // SozdanieTextaPoslePoyavleniyaLocacii, and a location change passes it to ShowEkran2. The flag
  // is cleared after this test, by which time the other routine has read it too.
  if (!crossFades && !_myInk.KatscenaperedSmenoiLocacii) ZapuskTextPosleKatSceni();
  _myInk.KatscenaperedSmenoiLocacii = false;
  _myInk.ShowBtnPhone();
}

engine::Routine KatScenesConstructor::ShowZatemnenieEkranaPosleKatScene(bool crossFades) {
  game::CreateContentConstructor& content = *_myInk.CreateContentConstructor;
  content.MusicAndSoundConstructor.CreateMusic();
  co_await _myInk.WaitAtTransitionSpeed(kDarkeningStart);

  if (crossFades) {
    SozdanieTextaPoslePoyavleniyaLocacii();
    content.ChangeLocationConstructor.CreateLocationWithCanvas(false);
    co_return;
  }
  if (_myInk.showNewColorKat && !_myInk.KatscenaperedSmenoiLocacii) {
    content.BlackoutColorKatSceneConstructor.ChangeColorNew();
  } else {
    content.BlackoutColorLocationConstructor.ChangeColor();
  }
  _myInk.DarkenScreen();
  if (_myInk.KatscenaperedSmenoiLocacii) {
    content.ChangeLocationConstructor.DestroyLocation();
    _myInk.ShowEkran2(_heldText);
  } else {
    // Locations draw over cut-scenes, for the cross-fade's sake, so this one returns only in the dark.
    co_await _myInk.WaitAtTransitionSpeed(kLeaveTime - kDarkeningStart);
    _myInk.location->SetActive(true);
  }
}

engine::Routine KatScenesConstructor::ZapuskTextPosleKatSceni() {
  co_await _myInk.WaitAtTransitionSpeed(kTextAfterDarkening);
  _myInk.GOOpenSettings->SetActive(false);
  _myInk.ButtonActivirovatBTNNastroiki->SetActive(true);
  // The held line is made only if the chapter is still the current one and no exit is requested;
  // otherwise CheckVariables takes over.
  if (_myInk.seria == Vars().Int(InkVar::kChapter) && Vars().IsZero(InkVar::kExit)) {
    _myInk.CreateContentConstructor->CreateTextWithCharacter(_heldText, GetFloatValue(DelayType::Zero));
  } else {
    _myInk.VariableTriggerFromInkConstructor->CheckVariables();
  }
  _myInk.CreateContentConstructor->MusicAndSoundConstructor.CreateMusic();
}

void KatScenesConstructor::SozdanieTextaPoslePoyavleniyaLocacii() {
  Vars().Set(InkVar::kTextDelay, "0");
  Vars().Set(InkVar::kDarkening, 0);
  // Makes the two numbers equal, so a following line with the same location continues it instead
  // of changing it again.
  _myInk.prevnumLocation = _myInk.numLocation;
  // The cut-scene is what the new location fades in over.
  engine::Destroy(_myInk.udalitLocation);
  // CreateTextWithCharacter waits in plain seconds, so the speed is applied here: at speed 2 the
  // line comes after 3.5 / 2 = 1.75 s.
  _myInk.CreateContentConstructor->CreateTextWithCharacter(_heldText,
                                                           kTextAfterCrossFade / _myInk.speedZatemnenieLocKat);
  _myInk.CreateContentConstructor->MusicAndSoundConstructor.CreateMusic();
}

}  // namespace game
