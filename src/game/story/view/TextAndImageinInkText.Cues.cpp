/*
 * Handles what accompanies a line besides its box: the small pan of the location towards a
 * speaker, the look-around and zoom cues, and the pop-up. A camera cue first clears the stage,
 * waits, and then asks the camera component to act, provided that this still wants to start it.
 * Pop-ups are compared with the last text shown, which the controller keeps from line to line, so
 * an unchanged variable does not open one again.
 */
#include <utility>

#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/story/controller/MyInk.h"
#include "game/story/scene/HistoryScript.h"
#include "game/story/scene/MotaniyaGolovoi.h"
#include "game/story/scene/VisualComponents.h"
#include "game/story/tap/TurnOnOffTapMouseConstructor.h"
#include "game/story/view/LineRules.h"
#include "game/story/view/TextAndImageinInkText.h"

namespace game {
namespace {

constexpr auto kPanTime = 0.24s;
constexpr float kPanDistance = 0.12f;
constexpr auto kCueDelay = 0.5s;
constexpr auto kBusyPopUpDelay = 7.5s;
constexpr const char* kLastPopUpKey = "Namewondow";

}  // namespace

void TextAndImageinInkText::StartDvizhenielocation() { Dvizhenielocation(); }

engine::Routine TextAndImageinInkText::Dvizhenielocation() {
  // Pans only in a location that was already on screen; a new one has yet to be marked as shown.
  if (Inkscript->prevnumLocation != Vars().Int(InkVar::kLocation)) co_return;
  co_await engine::NextFrame();
  // Checked after the frame has passed, so that cues and sides set during that frame count. A
  // centred line has neither side set and does not pan.
  if (!Vars().IsZero(InkVar::kLookAround) || Inkscript->SmenaLocacii || (!leftbool && !rightbool)) co_return;

  // The rig carries the place, so it moves right to show more of the left.
  engine::Vec3& rest = rightbool ? v3Left : v3Right;
  // With a resting x of 0.5 the rig goes to 0.38 when rightbool is set and to 0.62 otherwise. As
  // rest is a reference, the stored point changes too.
  rest.x = Vars().Float(InkVar::kRestX) + (rightbool ? -kPanDistance : kPanDistance);
  const engine::Vec3 from = cam->LocalPosition();
  // Two lines in a row from the same side find the rig in place, and no movement is started.
  if (from.x != rest.x) engine::MoveTo(cam, {rest.x, from.y, from.z}, kPanTime, engine::Ease::Smooth);
}

void TextAndImageinInkText::StartCameraCues() {
  if (!Vars().IsZero(InkVar::kLookAround)) {
    ClearStageForCamera();
    zaderzhkaMotaniya();
  }
  // A zoom that was saved before it ran is no change, but its line has no other way onto the screen.
  if (IsChangedValue() || Vars().Text(InkVar::kZoom) != kZoomAtRest) {
    ClearStageForCamera();
    zaderzhkaZoom();
  }
}

void TextAndImageinInkText::ClearStageForCamera() {
  // Must come before the delayed cue is started. It ends the typing and its later steps, which
  // would otherwise turn taps back on during the camera's move.
  engine::StopRoutines(*this);
  for (const NodeRef& box : {imgPlayer, imgNPC, imgPodskazka}) box->SetActive(false);
  centerbool = true;
  rightbool = false;
  Inkscript->EnableMouseTap->TurnOffTap();
  Inkscript->boolTimer = false;
  Inkscript->spriteNameNpc.clear();
  Inkscript->Inknm.clear();
}

bool TextAndImageinInkText::IsChangedValue() {
  // Reading the flag also clears it, so a forced zoom counts once and a second call may give
  // another answer.
  const bool isForced = std::exchange(motaniyaGolovoi->newZoom, false);
  return isForced || Inkscript->priblizhenieKameriValue != Vars().Text(InkVar::kZoom);
}

engine::Routine TextAndImageinInkText::zaderzhkaMotaniya() {
  co_await engine::Wait(kCueDelay);
  motaniyaGolovoi->StartOrAbandon([this] { MotanieGolpvoi(); });
}

engine::Routine TextAndImageinInkText::zaderzhkaZoom() {
  co_await engine::Wait(kCueDelay);
  motaniyaGolovoi->StartOrAbandon([this] { Zoom(); });
}

void TextAndImageinInkText::MotanieGolpvoi() {
  Inkscript->GOrawImage->Get<MeRend>()->cam->SetEnabled(false);
  Inkscript->GOrawImage->SetActive(false);
  motaniyaGolovoi->RequestLookAround();
}

void TextAndImageinInkText::Zoom() {
  // Remembered before the request, so that the next line with the same value is not taken for a
  // change.
  Inkscript->priblizhenieKameriValue = Vars().Text(InkVar::kZoom);
  motaniyaGolovoi->RequestZoom();
  Inkscript->ButtonActivirovatBTNNastroiki->SetActive(false);
  Inkscript->GOOpenSettings->SetActive(false);
  Inkscript->vklucheniNastroiki = true;
}

void TextAndImageinInkText::UpdatePopUp() {
  if (Vars().Text(InkVar::kPopUpText) == Inkscript->namewindow) return;
  // A pop-up that is still open keeps its time on screen; the new one follows after the delay.
  if (historyScript->VsplivausheeOkno->IsActive()) {
    ZaderzhkaVsplivOkna();
  } else {
    ShowPopUp();
  }
}

void TextAndImageinInkText::ShowPopUp() {
  // Read here and not handed over, so a pop-up that had to wait shows what the variable holds by
  // then.
  const std::string text = Vars().Text(InkVar::kPopUpText);
  Inkscript->namewindow = text;
  engine::Text& label = *historyScript->txtVsplivausheeOkno;
  label.SetText(text);
  if (historyScript->txtInsidevsplivOknoMain) historyScript->txtInsidevsplivOknoMain->SetText(text);
  // The label is measured only after it has its new text. An empty text opens nothing, but is
  // still remembered, so the same message can appear again after it.
  if (!text.empty()) historyScript->ZapuskVsplivausheeOkno(ExtraPopUpTime(label.LineCount(), label.PreferredHeight()));
  engine::Prefs().SetString(kLastPopUpKey, text);
  engine::Prefs().Save();
}

engine::Routine TextAndImageinInkText::ZaderzhkaVsplivOkna() {
  co_await engine::Wait(kBusyPopUpDelay);
  historyScript->VsplivausheeOkno->SetActive(false);
  ShowPopUp();
}

}  // namespace game
