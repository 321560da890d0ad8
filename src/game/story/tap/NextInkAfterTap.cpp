/*
 * Reads the next line of the ink story and decides whether it goes to the screen. NextInk advances
 * through PrologueTrue while the chapter intro is up and through PrologueFalse otherwise;
 * AfterShops advances once an overlay is gone. The script's variables are examined after the read,
 * because continuing the story is what changes them. A trigger check then opens whatever the line
 * has asked for, and a read that throws skips that check.
 */
#include "game/story/tap/NextInkAfterTap.h"

#include "engine/base/Log.h"
#include "game/story/controller/MyInk.h"
#include "game/story/controller/StoryRules.h"
#include "game/story/tap/BtnChoiseConstructor.h"
#include "game/story/tap/TurnOnOffTapMouseConstructor.h"
#include "game/story/view/BackCharacters.h"
#include "game/story/view/HideText.h"
#include "ink/Error.h"
#include "ink/Story.h"

namespace game {
namespace {
constexpr auto kTriggerCheckDelay = 0.02s;
constexpr const char* kIntroClosingState = "Close";
}  // namespace

engine::Routine NextInkAfterTap::NextInk() {
  _myInk.EnableMouseTap->SetLineWaiting(false);
  if (Vars().Is(InkVar::kChapterOpening, ChapterOpening::Intro)) {
    // Not awaited, so the trigger check below does not wait for the intro to finish closing.
    PrologueTrue();
  } else {
    PrologueFalse();
  }
  co_await engine::Wait(kTriggerCheckDelay);
  if (!_hasFailed) CheckTriggers();
}

void NextInkAfterTap::AfterShops() {
  _myInk.EnableMouseTap->SetLineWaiting(false);
  if (_myInk.story->CanContinue()) {
    if (!ReadLine()) return;
    if (OverlayIsRequested(*_myInk.story)) {
      // CheckShops compares this delay to tell a chained shop from the first one.
      _myInk.timerShowGarderoby = MyInk::kChainedOverlayDelay;
    } else if (_myInk.IsNotShowDialog || !Vars().IsZero(InkVar::kInterlude) || FlowerGameIsRequested(*_myInk.story)) {
      // A call, a message or an interlude straight after an overlay shows the line itself; the flower game shows none.
    } else if (!IsEpigraphInPlace()) {
      _myInk.CreateContentView(_myInk.NewText);
    }
  } else if (!_myInk.story->CurrentChoices().empty()) {
    // Ink offers its choices only when no further line can be read, hence the order of the two
    // tests.
    _myInk.BtnChoiseConstructor->Run();
  }
  _myInk.RemoveChildren();
  CheckTriggers();
}

void NextInkAfterTap::PrologueFalse() {
  if (!_myInk.story->CanContinue() || !ReadLine()) return;
  if (LineIsHeldBack()) {
    // For an ending or a phone line the box on screen is hidden here; a shop hides it for itself
    // in ShowShops.
    if (!Vars().IsZero(InkVar::kExit) || _myInk.IsNotShowDialog) _myInk.hideText->Hide();
    return;
  }
  if (_myInk.FonKonecIstorii->IsActive() || _myInk.perehodNaSleduushuuGlavu) return;
  if (IsEpigraphInPlace()) return _myInk.hideText->Hide();

  if (Vars().Int(InkVar::kLocation) != _myInk.prevnumLocation) {
    // Raised before the line is handed on, so that the steps after it can tell a new location from
    // the old one.
    _myInk.smenaLocaciiForPlayer = true;
    _myInk.SmenaLocacii = true;
  }
  if (_myInk.FindeText) {
    _myInk.BackCharacters->BackCharacter();
  } else {
    _myInk.CreateContentView(_myInk.NewText);
  }
}

engine::Routine NextInkAfterTap::PrologueTrue() {
  if (!_myInk.story->CanContinue()) {
    engine::LogInfo("NPT vkluchitOpisanieGlavi");
    // If the story was moved to the added chapter, the read below starts there; otherwise there is
    // nothing left to read and the opening is cleared.
    if (!FixStory19StartBook2Chap7()) co_return Vars().Set(InkVar::kChapterOpening, 0);
  }
  if (!ReadLine()) co_return;
  // Copied, because NewText may be replaced by another read while the intro is closing. The choice
  // below is made before the wait for the same reason.
  const std::string line = _myInk.NewText;
  const bool goesToOverlay =
      OverlayIsRequested(*_myInk.story) || FlowerGameIsRequested(*_myInk.story) || IsEpigraphInPlace();

  engine::Animator& intro = *_myInk.CanvasZapusknachalaGlavi->Get<engine::Animator>();
  intro.Play(kIntroClosingState);
  co_await engine::Wait(intro.StateLength());
  _myInk.CanvasZapusknachalaGlavi->SetActive(false);
  if (!goesToOverlay) _myInk.CreateContentView(line);
  // The line may have set another opening, such as an epigraph, which has to survive; only the
  // intro is cleared.
  if (Vars().Is(InkVar::kChapterOpening, ChapterOpening::Intro)) Vars().Set(InkVar::kChapterOpening, 0);
}

/// Readers of story 19 who had reached the end of an earlier edition are put onto the chapter added since.
bool NextInkAfterTap::FixStory19StartBook2Chap7() {
  ink::Story& story = *_myInk.story;
  // The second count keeps the jump from happening again once the added chapter has been visited.
  if (story.VisitCount("JulyUpdateFix") == 0 || story.VisitCount("WHWBook2Chap7_") != 0) return false;
  story.JumpTo("WHWBook2Chap7");
  return true;
}

bool NextInkAfterTap::Continue() {
  try {
    _myInk.NewText = _myInk.story->Continue();
    return true;
  } catch (const ink::Error& failure) {
    _hasFailed = true;
    _myInk.FailOnInkError(failure.what());
    return false;
  }
}

bool NextInkAfterTap::ReadLine() {
  if (!Continue()) return false;
  _myInk.ForPhoneCreateText();
  return true;
}

bool NextInkAfterTap::LineIsHeldBack() const {
  const InkVariables vars = Vars();
  // An epigraph also makes kChapterOpening nonzero and would be caught by the last test below.
  // PrologueFalse deals with it separately: in place it hides the box, on a new location it goes
  // on to the change.
  if (vars.Is(InkVar::kChapterOpening, ChapterOpening::Epigraph)) return false;
  return OverlayIsRequested(*_myInk.story) || FlowerGameIsRequested(*_myInk.story) ||
         !vars.IsZero(InkVar::kInterlude) || _myInk.IsNotShowDialog || !vars.IsZero(InkVar::kChapterOpening);
}

/// The trigger check opens such an epigraph; one on a new location is opened by the change of location.
bool NextInkAfterTap::IsEpigraphInPlace() const {
  return Vars().Is(InkVar::kChapterOpening, ChapterOpening::Epigraph) &&
         Vars().Int(InkVar::kLocation) == _myInk.prevnumLocation;
}

/// While the camera moves, the check is left to the end of the move.
void NextInkAfterTap::CheckTriggers() {
  if (!_myInk.perehodNaSleduushuuGlavu && Vars().CameraAtRest()) _myInk.RefreshView();
}

}  // namespace game
