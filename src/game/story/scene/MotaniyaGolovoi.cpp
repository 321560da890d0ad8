/*
 * Turns the script's request into targets and a running pattern, drives the move from OnFrame, and
 * holds the closing steps that look-arounds and zooms share. A request goes through
 * StartOrAbandon, which turns a failure into a log entry and a line shown without a move. A good
 * request raises a flag that OnFrame picks up; the move ends by storing the rig's position or
 * going on to the next location, and EndMove then lowers boolAfterMotanie.
 */
#include "game/story/scene/MotaniyaGolovoi.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "game/story/controller/MyInk.h"
#include "game/story/scene/HistoryScript.h"
#include "game/story/scene/VisualComponents.h"
#include "game/story/tap/NextInkAfterTap.h"
#include "game/story/view/FigureCreator.h"
#include "game/story/view/TextAndImageinInkText.h"

namespace game {
namespace {

constexpr int kRestingSpeed = 50;
constexpr auto kTriggerCheckDelay = 0.091s;

/// Where a coordinate of a target comes from: a field of the script's path, or one of these.
constexpr int kKeep = -1;
constexpr int kZero = -2;
constexpr int kRig = -3;

struct Source {
  int x;
  int y;
};

struct Mode {
  int number;
  bool MotaniyaGolovoi::* pattern;
  Source right;
  Source left;
  Source center;
};

// Source numbers from 0 up are fields of the path; field 0 holds the mode and field 1 the speed. A
// path of "8=50=1.5=0=0=0.7" puts the left target at x = 1.5, y = 0.7. Mode 9 shares the flag of
// mode 1 but takes its y values from the path too.
constexpr Mode kModes[] = {
    {1, &MotaniyaGolovoi::boolMotanieOne, {2, kRig}, {3, kRig}, {4, kRig}},
    {2, &MotaniyaGolovoi::boolMotanieTwo, {kKeep, kZero}, {2, kRig}, {kKeep, kZero}},
    {4, &MotaniyaGolovoi::boolMotanieFour, {kKeep, kZero}, {2, kZero}, {kKeep, kZero}},
    {5, &MotaniyaGolovoi::boolMotanieFive, {kZero, kKeep}, {kRig, 5}, {kZero, kKeep}},
    {6, &MotaniyaGolovoi::boolMotanieSix, {kZero, 5}, {kZero, 6}, {kZero, 7}},
    {7, &MotaniyaGolovoi::boolMotanieSeven, {kZero, kKeep}, {kZero, 5}, {kZero, kKeep}},
    {8, &MotaniyaGolovoi::boolMotanieEight, {kZero, kKeep}, {2, 5}, {kZero, kKeep}},
    {9, &MotaniyaGolovoi::boolMotanieOne, {2, 5}, {3, 6}, {4, 7}},
};

// kKeep matches none of the tests, so the coordinate keeps the value it had before the request.
void Fill(float& coordinate, int source, float ofRig, const InkFields& path) {
  if (source == kZero) coordinate = 0;
  if (source == kRig) coordinate = ofRig;
  if (source >= 0) coordinate = path.Float(source);
}

void Fill(engine::Vec3& target, Source source, engine::Vec3 rig, const InkFields& path) {
  Fill(target.x, source.x, rig.x, path);
  Fill(target.y, source.y, rig.y, path);
}

std::invalid_argument UnknownMode(std::string_view mode) {
  return std::invalid_argument(fmt::format(R"(the camera has no look-around mode "{}")", mode));
}

}  // namespace

REGISTER_COMPONENT(MotaniyaGolovoi);

void MotaniyaGolovoi::Describe(engine::Schema<MotaniyaGolovoi>& schema) {
  schema.Field("myInk", &MotaniyaGolovoi::myInk).Required();
  schema.Field("cam", &MotaniyaGolovoi::cam).Required();
  schema.Field("historyScript", &MotaniyaGolovoi::historyScript).Required();
  schema.Field("speed", &MotaniyaGolovoi::speed);
}

InkVariables MotaniyaGolovoi::Vars() const { return myInk->Vars(); }

void MotaniyaGolovoi::OnFrame() {
  StepPatterns();
  if (!isZoom) return;
  // Set after StepPatterns, since a pattern ending in this frame lowers the flag through EndMove.
  boolAfterMotanie = true;
  Zoom();
}

void MotaniyaGolovoi::StartOrAbandon(const std::function<void()>& request) {
  try {
    request();
  } catch (const std::exception& error) {
    engine::LogError("The line's camera move is left out: {}", error.what());
    // RequestLookAround and RequestZoom raise their flag as their last step, so a throw in one
    // leaves no new move to stop; the script's variables still have to be put back.
    ResetLookAround();
    ResetZoom();
    ResetFigures();
    ShowSpeakerAgain();
    EndMove(true);
  }
}

void MotaniyaGolovoi::RequestLookAround() {
  _sweepLeg = 0;
  historyScript->proverkamotaniya = false;
  const InkFields path = Vars().Fields(InkVar::kLookAroundPath, "=");
  // A path that starts with 0 names no mode; the older variables decide instead.
  if (path.Int(0) == 0) return RequestOlderLookAround();

  const auto mode = std::ranges::find(kModes, path.Int(0), &Mode::number);
  if (mode == std::end(kModes)) throw UnknownMode(path.Text(0));
  // Read once, so a kRig coordinate stands for where the rig was at the request.
  const engine::Vec3 rig = cam->WorldPosition();
  speed = path.Float(1);
  Fill(Motaniev3Right, mode->right, rig, path);
  Fill(Motaniev3Left, mode->left, rig, path);
  Fill(Motaniev3Center, mode->center, rig, path);
  this->*mode->pattern = true;
}

void MotaniyaGolovoi::RequestOlderLookAround() {
  const InkVariables vars = Vars();
  if (vars.Is(InkVar::kLookAround, 1)) {
    // The older form gives x alone; y and speed stay as they were.
    Motaniev3Right.x = vars.Float(InkVar::kRestX);
    Motaniev3Left.x = vars.Float(InkVar::kSweepSecondX);
    Motaniev3Center.x = vars.Float(InkVar::kSweepEndX);
    boolMotanieOne = true;
  } else if (vars.Is(InkVar::kLookAround, 2) || vars.Is(InkVar::kLookAround, 4)) {
    Motaniev3Left.x = vars.Float(InkVar::kRestX);
    (vars.Is(InkVar::kLookAround, 2) ? boolMotanieTwo : boolMotanieFour) = true;
  } else {
    throw UnknownMode(vars.Text(InkVar::kLookAround));
  }
}

void MotaniyaGolovoi::ResetLookAround() {
  Vars().Set(InkVar::kLookAround, 0);
  Vars().Call(InkFunction::kLookAround, {0, kRestingSpeed, 0, 0, 0});
}

void MotaniyaGolovoi::StoreRigX() {
  Vars().Set(InkVar::kRestX, cam->WorldPosition().x);
  Vars().Set(InkVar::kPositionX, cam->WorldPosition().x);
}

void MotaniyaGolovoi::StoreRigY() {
  Vars().Set(InkVar::kRestY, cam->WorldPosition().y);
  Vars().Set(InkVar::kPositionY, cam->WorldPosition().y);
}

void MotaniyaGolovoi::ResetFigures() {
  myInk->GOrawImage->Get<MeRend>()->cam->SetEnabled(true);
  SwitchFiguresOff(*myInk);
}

void MotaniyaGolovoi::ShowSpeakerAgain() {
  const std::string& speaker = dialogovoe->txtstr;
  // The hint flag is tested first, so it wins even when the speaker is the hero.
  if (myInk->NameCharacterInPodskazka || IsNarratorOrHint(speaker)) {
    dialogovoe->ZapuskIzmeneniyaPlashkiPodskazka();
  } else if (speaker == Vars().Text(InkVar::kHeroName)) {
    dialogovoe->Personag();
    myInk->createCharacterInitializer->StartAnimation(MyInk::CREATE_GG);
  } else {
    dialogovoe->NPC();
    myInk->smenaLocaciiForPlayer = true;
    myInk->createCharacterInitializer->CreateCharacter(MyInk::CREATE_NPC);
  }
}

bool MotaniyaGolovoi::LeadsToNextLocation() const { return !Vars().IsZero(InkVar::kLookAroundBeforeLocation); }

/// The line that asked for the move is never shown.
void MotaniyaGolovoi::GoOnToNextLocation() {
  myInk->panelTwo->DestroyChildren();
  // Cleared before going on, or the next move would be taken as leading to another location too.
  Vars().Set(InkVar::kLookAroundBeforeLocation, "0");
  myInk->NextInkAfterTap->AfterShops();
}

void MotaniyaGolovoi::EndMove(bool releasesTaps) {
  boolAfterMotanie = false;
  myInk->RazreshenieNaTap = true;
  // After a sweep that leads on, only the two flags above change.
  if (!releasesTaps) return;
  myInk->zapuskVklucheniyaPosleMotaniya();
  refreshaForChoise();
}

engine::Routine MotaniyaGolovoi::refreshaForChoise() {
  co_await engine::Wait(kTriggerCheckDelay);
  // Tested after the wait, so that a flag raised in the meantime still stops the refresh.
  if (!myInk->perehodNaSleduushuuGlavu) myInk->RefreshView();
}

}  // namespace game
