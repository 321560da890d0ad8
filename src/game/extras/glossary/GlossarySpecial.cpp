/*
 * Shows a glossary as a cover, a menu of sections and a page for the open entry, with a separate
 * page for sections that have nothing unlocked. GlossaryBook holds the reading state; the methods
 * here change it and then start routines that play the fades and bring the view into line. Buttons
 * that could start a conflicting change are switched off before a fade and come back when they are
 * usable again. Marks and place stay in the book while reading and go to Ink in FinishReading; a
 * return to the menu also stores the cleared place.
 */
#include "game/extras/glossary/GlossarySpecial.h"

#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

void SetIcon(const engine::Ref<engine::Button>& button, const std::shared_ptr<engine::Sprite>& sprite) {
  // Without a sprite the button keeps its picture, and a button without an "Icon" descendant is
  // passed over.
  if (!sprite) return;
  if (const auto icon = button->GetNode().FindDescendant("Icon")) {
    if (const auto image = icon->Get<engine::Image>()) image->sprite = sprite;
  }
}

}  // namespace

REGISTER_COMPONENT(GlossarySpecial);

void GlossarySpecial::Describe(engine::Schema<GlossarySpecial>& schema) {
  using Self = GlossarySpecial;
  schema.Extends<ExtrasPanel>();
  schema.Field("inkVariable", &Self::_inkVariable).Required();
  schema.Field("dataForGlossaries", &Self::_dataForGlossaries).Required();
  schema.Field("sectionNames", &Self::_sectionNames);
  schema.Field("coverGlossary", &Self::_coverGlossary).Required();
  schema.Field("mainMenuGlossary", &Self::_mainMenuGlossary).Required();
  schema.Field("sectionGlossary", &Self::_sectionGlossary).Required();
  schema.Field("emptySectionGlossary", &Self::_emptySectionGlossary).Required();
  schema.Field("scrollRectDescriptionGlossary", &Self::_scrollRectDescriptionGlossary).Required();
  schema.Field("btnLeft", &Self::_btnLeft).Required();
  schema.Field("btnRight", &Self::_btnRight).Required();
  schema.Field("imageSection", &Self::_imageSection).Required();
  schema.Field("titleName", &Self::_titleName).Required();
  schema.Field("emptyTitle", &Self::_emptyTitle).Required();
  schema.Field("txtNameSection", &Self::_txtNameSection).Required();
  schema.Field("txtDescriptionSection", &Self::_txtDescriptionSection).Required();
  schema.Field("spriteInSectionNewDescription", &Self::_spriteInSectionNewDescription).Required();
  schema.Field("defaultSpriteOnSection", &Self::_defaultSpriteOnSection).Required();
  schema.Field("hideCanvasGroupAnimator", &Self::_hideCanvasGroupAnimator).Required();
  schema.Field("showCanvasGroupAnimator", &Self::_showCanvasGroupAnimator).Required();
  schema.Field("tmpSectionNames", &Self::_tmpSectionNames).Required();
  schema.Field("btnOpenSectionGlossary", &Self::_btnOpenSectionGlossary).Required();
  schema.Field("btnBackToMenu", &Self::_btnBackToMenu).Required();
  schema.Field("btnBackToMenuFromEmptySection", &Self::_btnBackToMenuFromEmptySection).Required();
  schema.Handler("OpenGlossary", &Self::OpenPanel);
  schema.Handler("GoToGame", &Self::ClosePanel);
  schema.Handler("OpenSectionGlossary", &Self::OpenSectionGlossary);
  schema.Handler("BackToMainMenuGlossary", &Self::BackToMainMenuGlossary);
  schema.Handler("ChooseDescriptionGlossary", &Self::ChooseDescriptionGlossary);
}

// ---- Opening and leaving

void GlossarySpecial::Prepare() {
  // The book keeps a pointer to _dataForGlossaries, so Bind has to come before any call that
  // counts or opens sections.
  _book.Bind(_dataForGlossaries, _inkVariable);
  LabelSections(_tmpSectionNames, _sectionNames, Language());
}

void GlossarySpecial::ShowFirstView() {
  _coverGlossary->SetActive(true);
  _mainMenuGlossary->SetActive(true);
  // Has to precede the loop, which picks each icon by IsMarked; with no marks read, the sections
  // would all get the default icon.
  _book.ReadMarks(Ink());
  for (int section = 0; section < static_cast<int>(_btnOpenSectionGlossary.size()); ++section) {
    const auto& button = _btnOpenSectionGlossary[section];
    SetIcon(button, _book.IsMarked(section) ? _spriteInSectionNewDescription : _defaultSpriteOnSection);
    // Leaving from inside a section does not pass through WaitShowMainMenu, so the buttons may
    // still be off from OpenSectionGlossary.
    button->SetInteractable(true);
  }
}

void GlossarySpecial::FinishReading() {
  // Empties the texts but not PlaceForInk: a reader who leaves from position 2 of section 1 has
  // "1-2" stored.
  _book.CloseSection();
  _book.WriteMarks(Ink());
  _book.StorePlace(Ink());
}

void GlossarySpecial::HideViews() {
  // Belongs after FinishReading, since forgotten marks can no longer be written to Ink.
  _book.ForgetMarks();
  _sectionGlossary->SetActive(false);
  _emptySectionGlossary->SetActive(false);
  _coverGlossary->SetActive(false);
}

// ---- A section

void GlossarySpecial::OpenSectionGlossary(int sectionIndex) {
  if (sectionIndex < 0 || sectionIndex >= _book.SectionCount()) return;
  _book.SectionIndex = sectionIndex;
  // The menu stays switched on while the page fades in, so its buttons go off here and return at
  // the end of WaitShowMainMenu.
  SetSectionButtonsUsable(false);
  _btnBackToMenu->SetInteractable(false);
  _btnBackToMenuFromEmptySection->SetInteractable(false);
  if (sectionIndex < static_cast<int>(_tmpSectionNames.size())) {
    // Taken from the menu's labels, which Prepare has already filled for the current language.
    _titleName->SetText(_tmpSectionNames[sectionIndex]->GetText());
    _emptyTitle->SetText(_tmpSectionNames[sectionIndex]->GetText());
  }

  if (_book.IsEmpty(Ink(), sectionIndex)) {
    // An empty section has no entry to come back to, so leaving from it stores "0". It also keeps
    // its mark, because ClearMark is not reached.
    _book.ForgetPlace();
    WaitShowEmptySection();
    return;
  }
  _book.OpenSection(Ink(), sectionIndex, Language());
  // Clears the mark in memory; WaitShowSection changes the icon, and FinishReading writes the mark
  // to Ink.
  _book.ClearMark(sectionIndex);
  // 1 is the start of the text, so a section does not open where the last one was scrolled to.
  _scrollRectDescriptionGlossary->SetVerticalPosition(1);
  ShowControls();
  WaitShowSection();
}

void GlossarySpecial::SetSectionButtonsUsable(bool usable) {
  for (const ButtonRef& button : _btnOpenSectionGlossary) button->SetInteractable(usable);
}

void GlossarySpecial::ShowControls() {
  const PageControls controls = _book.Controls();
  _btnLeft->GetNode().SetActive(controls.left);
  _btnRight->GetNode().SetActive(controls.right);
}

engine::Routine GlossarySpecial::WaitShowEmptySection() {
  _emptySectionGlossary->SetActive(true);
  co_await _emptySectionGlossary->Get<engine::Animator>()->PlayAndWait(_showCanvasGroupAnimator);
  // Switched off after the fade, so that the menu remains in place while the page appears.
  _mainMenuGlossary->SetActive(false);
  _btnBackToMenuFromEmptySection->SetInteractable(true);
}

engine::Routine GlossarySpecial::WaitShowSection() {
  _sectionGlossary->SetActive(true);
  // Filled before the fade begins; otherwise the previous entry would appear first.
  FillEntry();
  co_await _sectionGlossary->Get<engine::Animator>()->PlayAndWait(_showCanvasGroupAnimator);
  _mainMenuGlossary->SetActive(false);
  if (_book.SectionIndex < static_cast<int>(_btnOpenSectionGlossary.size())) {
    // The mark is already cleared; the icon changes once the menu is hidden, so the reader does
    // not see it switch.
    SetIcon(_btnOpenSectionGlossary[_book.SectionIndex], _defaultSpriteOnSection);
  }
  _btnBackToMenu->SetInteractable(true);
}

void GlossarySpecial::FillEntry() {
  const int position = _book.DescriptionIndex;
  // With no entry loaded, for instance when the section's data has none of the listed ones, the
  // page keeps its texts and picture.
  if (position >= _book.Count()) return;
  _txtNameSection->SetText(_book.Names[position]);
  _txtDescriptionSection->SetText(_book.Description[position]);
  _imageSection->sprite = _book.Sprites[position];
}

// ---- Turning the page, as the clickable glossary does

void GlossarySpecial::ChooseDescriptionGlossary(int step) {
  // Count drops to 0 as soon as WaitShowMainMenu closes the section, so a page cannot be turned
  // while it fades out.
  if (!_sectionGlossary->IsActive() || _book.Count() == 0) return;
  // The book moves on first; the page goes on showing the old entry until it has faded out.
  _book.Step(step);
  WaitShowNextOrPreviousDescription();
}

engine::Routine GlossarySpecial::WaitShowNextOrPreviousDescription() {
  engine::Animator& page = *_sectionGlossary->Get<engine::Animator>();
  for (const ButtonRef& button : {_btnLeft, _btnRight, _btnBackToMenu}) button->SetInteractable(false);
  co_await page.PlayAndWait(_hideCanvasGroupAnimator);
  // Swapped between the two fades, while the page is hidden. Where Step cannot go further, the
  // same entry fades out and in again.
  ShowControls();
  FillEntry();
  _scrollRectDescriptionGlossary->SetVerticalPosition(1);
  co_await page.PlayAndWait(_showCanvasGroupAnimator);
  for (const ButtonRef& button : {_btnLeft, _btnRight, _btnBackToMenu}) button->SetInteractable(true);
}

// ---- Back to the menu

void GlossarySpecial::BackToMainMenuGlossary(bool isEmptySection) {
  _btnBackToMenu->SetInteractable(false);
  _btnBackToMenuFromEmptySection->SetInteractable(false);
  WaitShowMainMenu(isEmptySection ? _emptySectionGlossary : _sectionGlossary);
}

// The page is taken by value because the routine goes on using it after BackToMainMenuGlossary has
// returned.
engine::Routine GlossarySpecial::WaitShowMainMenu(NodeRef page) {
  _book.CloseSection();
  _mainMenuGlossary->SetActive(true);
  co_await page->Get<engine::Animator>()->PlayAndWait(_hideCanvasGroupAnimator);
  page->SetActive(false);
  // Going back to the menu drops the place: "1-2" becomes "0", so a later SavedPlace finds none.
  _book.ForgetPlace();
  _book.StorePlace(Ink());
  // Comes after StorePlace, so that the cleared place is already in Ink.
  KeepWrittenInSave();
  // The last step, so a new section cannot be opened while the old page is still fading out.
  SetSectionButtonsUsable(true);
}

}  // namespace game
