/*
 * Moves the reader from cover to menu to section pages by switching nodes on and off around
 * animator transitions, while GlossaryBook holds the open section, the entry position and the
 * marks. Prepare binds the book before the other steps use it. Opening a section or turning a page
 * changes the book first, then starts a routine that hides the old view, fills in the new one and
 * shows it. `_isGlossarySectionOpen` gates swipes: OnFrame looks at the drag only while it is set,
 * and a page turn clears it until its animations end.
 */
#include "game/extras/glossary/ClickableGlossary.h"

#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/story/controller/MyInk.h"

namespace game {
namespace {
constexpr auto kAfterCover = 0.1s;
constexpr engine::Color kClear{0, 0, 0, 0};
}  // namespace

REGISTER_COMPONENT(ClickableGlossary);

void ClickableGlossary::Describe(engine::Schema<ClickableGlossary>& schema) {
  using Self = ClickableGlossary;
  schema.Extends<ExtrasPanel>();
  schema.Field("inkVariable", &Self::_inkVariable).Required();
  schema.Field("dataForGlossaries", &Self::_dataForGlossaries).Required();
  // The only field here that is not required: without names, LabelSections changes nothing and the
  // section buttons keep their own text.
  schema.Field("sectionNames", &Self::_sectionNames);
  schema.Field("coverGlossary", &Self::_coverGlossary).Required();
  schema.Field("panelBlackInCover", &Self::_panelBlackInCover).Required();
  schema.Field("mainCanvasGlossary", &Self::_mainCanvasGlossary).Required();
  schema.Field("mainMenuGlossary", &Self::_mainMenuGlossary).Required();
  schema.Field("sectionGlossary", &Self::_sectionGlossary).Required();
  schema.Field("imagesForLight", &Self::_imagesForLight).Required();
  schema.Field("panelBlackInMainMenuGlossary", &Self::_panelBlackInMainMenuGlossary).Required();
  schema.Field("scrollRectDescriptionGlossary", &Self::_scrollRectDescriptionGlossary).Required();
  schema.Field("emptySectionGlossary", &Self::_emptySectionGlossary).Required();
  schema.Field("entryName", &Self::_entryName).Required();
  schema.Field("imageSection", &Self::_imageSection).Required();
  schema.Field("imageTitle", &Self::_imageTitle).Required();
  schema.Field("sectionsImages", &Self::_sectionsImages).Required();
  schema.Field("titleName", &Self::_titleName).Required();
  schema.Field("txtNameSection", &Self::_txtNameSection).Required();
  schema.Field("txtDescriptionSection", &Self::_txtDescriptionSection).Required();
  schema.Field("tmpSectionNames", &Self::_tmpSectionNames).Required();
  schema.Field("btnGoToGame", &Self::_btnGoToGame).Required();
  schema.Field("btnGoMainMenuGlossary", &Self::_btnGoMainMenuGlossary).Required();
  schema.Field("btnLeft", &Self::_btnLeft).Required();
  schema.Field("btnRight", &Self::_btnRight).Required();
  schema.Field("btnOnCover", &Self::_btnOnCover).Required();
  schema.Field("scrollRectSection", &Self::scrollRectSection).Required();
  schema.Field("content", &Self::content).Required();
  schema.Field("hideToBlackAnimator", &Self::_hideToBlackAnimator).Required();
  schema.Field("showFromBlackAnimator", &Self::_showFromBlackAnimator).Required();
  schema.Field("hideCanvasGroupAnimator", &Self::_hideCanvasGroupAnimator).Required();
  schema.Field("showCanvasGroupAnimator", &Self::_showCanvasGroupAnimator).Required();
  // This handler and the next are registered under names unlike their methods, OpenPanel and
  // ClosePanel, which the class inherits.
  schema.Handler("OpenGlossary", &Self::OpenPanel);
  schema.Handler("GoToGame", &Self::ClosePanel);
  schema.Handler("CloseCoverGlossary", &Self::CloseCoverGlossary);
  schema.Handler("OpenSectionGlossary", &Self::OpenSectionGlossary);
  schema.Handler("ChooseDescriptionGlossary", &Self::ChooseDescriptionGlossary);
  schema.Handler("GoToMainMenuGlossary", &Self::GoToMainMenuGlossary);
}

// ---- Opening and leaving

void ClickableGlossary::Prepare() {
  // Binding comes first because ShowNewSectionGlossary reads the marks through the book.
  _book.Bind(_dataForGlossaries, _inkVariable);
  LabelSections(_tmpSectionNames, _sectionNames, Language());
  ShowNewSectionGlossary();
}

void ClickableGlossary::ShowNewSectionGlossary() {
  _book.ReadMarks(Ink());
  for (int section = 0; section < static_cast<int>(_imagesForLight.size()); ++section) {
    _imagesForLight[section]->SetActive(_book.IsMarked(section));
  }
}

// Undoes what CloseCoverGlossary did on an earlier opening: it enables the button, detaches the
// fade and makes the black panel transparent again.
void ClickableGlossary::ShowFirstView() {
  _coverGlossary->SetActive(true);
  _btnOnCover->SetInteractable(true);
  _coverGlossary->Get<engine::Animator>()->SetController(nullptr);
  _panelBlackInCover->Get<engine::Image>()->color = kClear;
}

// Clears the swipe flag first, so no drag turns a page once reading ends. The place is stored
// without ForgetPlace, unlike on the way back to the menu, so that the next opening can return to
// it.
void ClickableGlossary::FinishReading() {
  _isGlossarySectionOpen = false;
  _book.CloseSection();
  _book.StorePlace(Ink());
  _book.WriteMarks(Ink());
}

void ClickableGlossary::HideViews() {
  _coverGlossary->SetActive(false);
  _mainCanvasGlossary->SetActive(false);
}

// ---- The cover

void ClickableGlossary::CloseCoverGlossary() {
  // Disabled at once, so a second tap cannot start the routine again while the first still waits.
  _btnOnCover->SetInteractable(false);
  _coverGlossary->Get<engine::Animator>()->SetController(_hideToBlackAnimator);
  WaitCoverAnimatorEnd();
}

engine::Routine ClickableGlossary::WaitCoverAnimatorEnd() {
  // Reads the length of the animation that CloseCoverGlossary has just attached, so the controller
  // must be set before this routine starts.
  co_await engine::Wait(_coverGlossary->Get<engine::Animator>()->StateLength());
  co_await engine::Wait(kAfterCover);
  _coverGlossary->SetActive(false);
  _panelBlackInMainMenuGlossary->SetActive(true);
  _mainCanvasGlossary->SetActive(true);
  _mainCanvasGlossary->Get<engine::Animator>()->SetController(_showFromBlackAnimator);

  const std::optional<GlossaryPlace> saved = _book.SavedPlace(Ink());
  // A stored section that the book does not have, such as 4 in a book of four, leads to the menu
  // instead.
  if (saved && saved->section >= 0 && saved->section < _book.SectionCount()) {
    // Must come before OpenSectionGlossary, whose routines play the menu's hide animation if they
    // find it active.
    _mainMenuGlossary->SetActive(false);
    OpenSectionGlossary(saved->section);
  } else {
    _mainMenuGlossary->SetActive(true);
  }
}

// ---- A section

void ClickableGlossary::OpenSectionGlossary(int sectionIndex) {
  if (sectionIndex < 0 || sectionIndex >= _book.SectionCount()) return;
  // The mark goes before the test for emptiness, so opening an empty section puts out its light
  // too. WriteMarks is called later, by GoToMainMenuGlossary or FinishReading.
  _book.ClearMark(sectionIndex);
  if (sectionIndex < static_cast<int>(_imagesForLight.size())) _imagesForLight[sectionIndex]->SetActive(false);
  // Set here because FillTitle reads it and the empty branch returns without calling OpenSection.
  _book.SectionIndex = sectionIndex;

  if (_book.IsEmpty(Ink(), sectionIndex)) {
    WaitShowEmptySection();
    return;
  }
  _book.OpenSection(Ink(), sectionIndex, Language());
  ShowControls();
  WaitShowSection();
}

// Takes arrows and swiping from the book's current position, so it has to run again after each
// step. The same `swipe` value sets both the flag that OnFrame tests and the scroll view.
void ClickableGlossary::ShowControls() {
  const PageControls controls = _book.Controls();
  _btnLeft->GetNode().SetActive(controls.left);
  _btnRight->GetNode().SetActive(controls.right);
  _isGlossarySectionOpen = controls.swipe;
  scrollRectSection->SetEnabled(controls.swipe);
}

engine::Routine ClickableGlossary::WaitShowEmptySection() {
  // After a return to a saved place the menu is already inactive, and the page appears without
  // this wait.
  if (_mainMenuGlossary->IsActive()) {
    co_await _mainMenuGlossary->Get<engine::Animator>()->PlayAndWait(_hideCanvasGroupAnimator);
  }
  _mainMenuGlossary->SetActive(false);
  _sectionGlossary->SetActive(true);
  _emptySectionGlossary->SetActive(true);
  ShowEntryParts(false);
  _btnLeft->GetNode().SetActive(false);
  _btnRight->GetNode().SetActive(false);
  FillTitle();
  // Forgetting has to come before storing, or the former place would be stored again.
  _book.ForgetPlace();
  _book.StorePlace(Ink());
  _sectionGlossary->Get<engine::Animator>()->SetController(_showCanvasGroupAnimator);
}

engine::Routine ClickableGlossary::WaitShowSection() {
  if (_mainMenuGlossary->IsActive()) {
    co_await _mainMenuGlossary->Get<engine::Animator>()->PlayAndWait(_hideCanvasGroupAnimator);
  }
  _mainMenuGlossary->SetActive(false);
  _sectionGlossary->SetActive(true);
  _emptySectionGlossary->SetActive(false);
  // Needed because an empty section shown earlier may have left these parts hidden.
  ShowEntryParts(true);
  FillTitle();
  FillEntry();
  _sectionGlossary->Get<engine::Animator>()->SetController(_showCanvasGroupAnimator);
}

void ClickableGlossary::ShowEntryParts(bool shown) {
  _entryName->SetActive(shown);
  _imageSection->GetNode().SetActive(shown);
  _scrollRectDescriptionGlossary->GetNode().SetActive(shown);
}

// Copies the menu's own label and picture, so the title is already in the language that Prepare
// applied. A section beyond either list leaves that part of the title as it was.
void ClickableGlossary::FillTitle() {
  const int section = _book.SectionIndex;
  if (section < static_cast<int>(_tmpSectionNames.size())) _titleName->SetText(_tmpSectionNames[section]->GetText());
  if (section < static_cast<int>(_sectionsImages.size())) _imageTitle->sprite = _sectionsImages[section]->sprite;
}

void ClickableGlossary::FillEntry() {
  const int position = _book.DescriptionIndex;
  // Guards the three lists indexed below: with no unlocked entries even position 0 is out of
  // range.
  if (position >= _book.Count()) return;
  _txtNameSection->SetText(_book.Names[position]);
  _imageSection->sprite = _book.Sprites[position];
  _txtDescriptionSection->SetText(_book.Description[position]);
  // Set for each entry, or a new description would open at the scroll position left by the last
  // one.
  _scrollRectDescriptionGlossary->SetVerticalPosition(1);
}

// ---- Turning the page

void ClickableGlossary::ChooseDescriptionGlossary(int step) {
  if (!_sectionGlossary->IsActive() || _book.Count() == 0) return;
  // Cleared before the routine starts, so a drag still past the threshold on the next frame does
  // not turn a second page.
  _isGlossarySectionOpen = false;
  _book.Step(step);
  WaitShowNextOrPreviousDescription();
}

// Covers the exit and menu buttons as well as the arrows, so none of the four can interrupt a page
// turn.
void ClickableGlossary::SetPageButtonsUsable(bool usable) {
  for (const ButtonRef& button : {_btnLeft, _btnRight, _btnGoToGame, _btnGoMainMenuGlossary}) {
    button->SetInteractable(usable);
  }
}

engine::Routine ClickableGlossary::WaitShowNextOrPreviousDescription() {
  engine::Animator& page = *_sectionGlossary->Get<engine::Animator>();
  SetPageButtonsUsable(false);
  co_await page.PlayAndWait(_hideCanvasGroupAnimator);
  ShowControls();
  // ShowControls has just set the flag from the book, so it is cleared again until the new page is
  // fully shown.
  _isGlossarySectionOpen = false;
  FillTitle();
  FillEntry();
  co_await page.PlayAndWait(_showCanvasGroupAnimator);
  SetPageButtonsUsable(true);
  // Swiping resumes only now, and only if the book allows it at this position.
  _isGlossarySectionOpen = _book.Controls().swipe;
}

// Polls the content's sideways offset: 50 or more turns back, -50 or less turns forward, and
// anything between, such as 49, does nothing.
void ClickableGlossary::OnFrame() {
  if (!_isGlossarySectionOpen || !IsOpen()) return;
  const float x = content->Offset().x;
  if (x >= kSwipeDistance) {
    ChooseDescriptionGlossary(-1);
  } else if (x <= -kSwipeDistance) {
    ChooseDescriptionGlossary(+1);
  }
}

// ---- Back to the menu

void ClickableGlossary::GoToMainMenuGlossary() {
  _isGlossarySectionOpen = false;
  // Brings the lights in line with the book before the menu is shown again.
  for (int section = 0; section < static_cast<int>(_imagesForLight.size()); ++section) {
    _imagesForLight[section]->SetActive(_book.IsMarked(section));
  }
  _book.WriteMarks(Ink());
  WaitShowMainMenuAfterSection();
}

engine::Routine ClickableGlossary::WaitShowMainMenuAfterSection() {
  _book.CloseSection();
  // Blocks a second tap while the page fades; it is enabled again once the menu is active.
  _btnGoMainMenuGlossary->SetInteractable(false);
  co_await _sectionGlossary->Get<engine::Animator>()->PlayAndWait(_hideCanvasGroupAnimator);
  _emptySectionGlossary->SetActive(false);
  // Restores the parts that an empty section hides, after the fade so that they do not flash up on
  // the page.
  ShowEntryParts(true);
  _sectionGlossary->SetActive(false);
  _mainMenuGlossary->SetActive(true);
  _mainMenuGlossary->Get<engine::Animator>()->SetController(_showCanvasGroupAnimator);
  _btnGoMainMenuGlossary->SetInteractable(true);
  _book.ForgetPlace();
  _book.StorePlace(Ink());
  // Comes last, so that the marks written by GoToMainMenuGlossary and the cleared place are both
  // set before the save is updated.
  KeepWrittenInSave();
}

}  // namespace game
