/*
 * Moves the reader between a cover, the hero's sections and the favourites' pages. Each move first
 * changes `_state`, then redraws the tabs and blocks the buttons, and then starts a routine in
 * `_pageChange` that hides the old page, fills the new one, shows it and unblocks the buttons.
 * `IsGGPage` tells which panel has to be hidden, and `IsFromCover` that there is none to hide.
 * Pictures load in routines of their own and may arrive after the reader has moved on, so each
 * checks that its address is still wanted.
 */
#include "game/extras/panels/Case.h"

#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/IL10nService.h"
#include "game/core/assets/IAssetProvider.h"
#include "game/extras/EnlargedView.h"
#include "game/story/controller/MyInk.h"

namespace game {
namespace {
/// What the hero's page says while the story has opened none of its sections.
constexpr std::string_view kNoSectionYet = "CaseFileNoSection";
}  // namespace

REGISTER_COMPONENT(Case);

void CaseTab::Describe(engine::Schema<CaseTab>& schema) {
  schema.Field("Button", &CaseTab::Button).Required();
  schema.Field("Picture", &CaseTab::Picture).Required();
  schema.Field("Standard", &CaseTab::Standard).Required();
  schema.Field("Chosen", &CaseTab::Chosen).Required();
}

void Case::Describe(engine::Schema<Case>& schema) {
  using Self = Case;
  schema.Extends<ExtrasPanel>();
  schema.Field("StoryCase", &Self::StoryCase).Required();
  schema.Field("panelBgCase", &Self::_panelBgCase).Required();
  schema.Field("panelGG", &Self::_panelGG).Required();
  schema.Field("btnLeftGGSection", &Self::_btnLeftGGSection).Required();
  schema.Field("btnRightGGSection", &Self::_btnRightGGSection).Required();
  schema.Field("descriptionGG", &Self::_descriptionGG).Required();
  // Not required, so each use of it checks for null first.
  schema.Field("nameGGSection", &Self::_nameGGSection);
  schema.Field("spritesGG", &Self::_spritesGG).Required();
  schema.Field("canvasForMaxImageGG", &Self::_canvasForMaxImageGG).Required();
  schema.Field("panelFavorites", &Self::_panelFavorites).Required();
  schema.Field("descriptionFavorites", &Self::_descriptionFavorites).Required();
  schema.Field("favoriteName", &Self::_favoriteName).Required();
  schema.Field("loveFavorite", &Self::_loveFavorite).Required();
  schema.Field("friendFavorite", &Self::_friendFavorite).Required();
  schema.Field("spriteFavorites", &Self::_spriteFavorites).Required();
  schema.Field("btnPages", &Self::_btnPages).Required();
  schema.Field("unknowSprites", &Self::_unknowSprites).Required();
  schema.Field("btnClosePages", &Self::_btnClosePages).Required();
  schema.Field("btnExit", &Self::_btnExit).Required();
  schema.Field("hideCanvasGroupAnimator", &Self::_hideCanvasGroupAnimator).Required();
  schema.Field("showCanvasGroupAnimator", &Self::_showCanvasGroupAnimator).Required();
  schema.Field("hidePanelAlphaAnimator", &Self::_hidePanelAlphaAnimator).Required();
  schema.Field("showPanelAlphaAnimator", &Self::_showPanelAlphaAnimator).Required();
  schema.Field("variableLove", &Self::_variableLove);
  schema.Field("variableFriend", &Self::_variableFriend);
  schema.Field("pictures", &Self::_pictures).Required();
  schema.Field("favoritePictures", &Self::_favoritePictures);
  schema.Handler("OpenCase", &Self::OpenCase);
  schema.Handler("OpenGGPage", &Self::OpenGGPage);
  schema.Handler("OpenFavoriteDescription", &Self::OpenFavoriteDescription);
  schema.Handler("LeftGGPage", &Self::LeftGGPage);
  schema.Handler("RightGGPage", &Self::RightGGPage);
  schema.Handler("ShowImageInGG", &Self::ShowImageInGG);
  schema.Handler("CloseImageInGG", &Self::CloseImageInGG);
  schema.Handler("ExitOnCover", &Self::ExitOnCover);
  schema.Handler("Exit", &Self::Exit);
}

// ---- Opening and closing

void Case::Prepare() {
  // The state has to be opened first, since the tabs' pictures below and UnblockBtn later depend
  // on its locks.
  _state.Open(Ink(), static_cast<int>(_btnPages.size()));
  // Starts at 1 because tab 0, the hero's page, is not locked by the script.
  for (int tab = 1; tab < static_cast<int>(_btnPages.size()); ++tab) {
    _btnPages[tab].Picture->sprite = _state.IsLocked(tab) ? _unknowSprites : _btnPages[tab].Standard;
  }
  BlockBtn();
}

void Case::ShowFirstView() {
  StoryCase->SetActive(true);
  switch (const int page = _state.FirstPage()) {
    case kCaseHeroPage:
      // Both flags are set before the call: the first keeps OpenGGPage from starting a hide on the
      // favourites' panel, the second makes the page come in together with its folder, without
      // another page going first.
      IsGGPage = true;
      IsFromCover = true;
      OpenGGPage();
      break;
    case kCaseCover:
      // HideViews leaves the pages and the folder as they stand, so a reader who closed the panel
      // on a page would find it over the cover if they were not turned off here.
      _panelGG->GetNode().SetActive(false);
      _panelFavorites->GetNode().SetActive(false);
      _panelBgCase->GetNode().SetActive(false);
      IsFromCover = true;
      SpritesOnBtn();
      UnblockBtn();
      break;
    default:
      // Pages are counted as tabs and favourites from 0: page 3 opens favourite 2, whose tab is 3
      // again.
      OpenFavoriteDescription(page - 1);
  }
}

void Case::FinishReading() {
  _state.Close(Ink());
  BlockBtn();
}

void Case::HideViews() {
  _pageChange.Stop();
  // A routine stopped midway does not reach its own UnblockBtn, so the buttons are given back
  // here.
  UnblockBtn();
  _canvasForMaxImageGG->GetNode().SetActive(false);
  StoryCase->SetActive(false);
}

// ---- The tabs and the buttons

void Case::BlockBtn() {
  _btnExit->SetInteractable(false);
  _btnClosePages->SetInteractable(false);
  for (const CaseTab& tab : _btnPages) tab.Button->SetInteractable(false);
}

void Case::UnblockBtn() {
  _btnExit->SetInteractable(true);
  _btnClosePages->SetInteractable(true);
  for (int tab = 0; tab < static_cast<int>(_btnPages.size()); ++tab) {
    // Locked tabs stay unusable, so this cannot simply switch on everything that BlockBtn switched
    // off.
    _btnPages[tab].Button->SetInteractable(!_state.IsLocked(tab));
  }
}

// Call it after the state has moved, since it reads LastPage. All unlocked tabs go back to rest
// before the shown one is marked: going from tab 1 to tab 3, tab 1 gets `Standard` and tab 3
// `Chosen`. Locked tabs keep the picture that Prepare gave them.
void Case::SpritesOnBtn() {
  for (int tab = 0; tab < static_cast<int>(_btnPages.size()); ++tab) {
    if (!_state.IsLocked(tab)) _btnPages[tab].Picture->sprite = _btnPages[tab].Standard;
  }
  const int shown = _state.LastPage();
  if (shown >= 0 && shown < static_cast<int>(_btnPages.size()))
    _btnPages[shown].Picture->sprite = _btnPages[shown].Chosen;
  // The way back to the cover is there only while a page is.
  _btnClosePages->GetNode().SetActive(shown != kCaseCover);
}

engine::Ref<engine::Animator> Case::PageShown() const { return IsGGPage ? _panelGG : _panelFavorites; }

// ---- The hero's page

void Case::OpenGGPage() {
  // Comes first because it reads the open sections, which ShowArrows needs, and sets the page that
  // SpritesOnBtn marks.
  _state.ShowHeroPage(Ink());
  SpritesOnBtn();
  BlockBtn();
  ShowArrows();
  if (!IsGGPage) _panelFavorites->SetController(_hideCanvasGroupAnimator);
  // Taken before `IsGGPage` changes, since PageShown goes by that flag: coming from a favourite,
  // it has to give the favourites' panel.
  const engine::Ref<engine::Animator> hiding = PageShown();
  IsGGPage = true;
  _pageChange.Stop();
  _pageChange = ShowGGPage(hiding);
}

void Case::ShowArrows() {
  const PageArrows arrows = _state.Arrows();
  _btnLeftGGSection->SetActive(arrows.left);
  _btnRightGGSection->SetActive(arrows.right);
}

engine::Routine Case::ShowGGPage(engine::Ref<engine::Animator> animator) {
  // Waits for the old page to go, so that the texts change out of sight. On a turn between
  // sections the page that goes is the hero's own panel, which then comes back with new contents.
  if (!IsFromCover && animator->GetNode().IsActiveSelf()) co_await animator->PlayAndWait(_hideCanvasGroupAnimator);
  const std::optional<CaseSection> section = _state.Shown();
  if (section) {
    CaseSectionPage page = SectionPageOf(Ink(), section->number);
    if (_nameGGSection && page.title) _nameGGSection->SetText(std::move(*page.title));
    _descriptionGG->SetText(std::move(page.description));
  } else {
    if (_nameGGSection) _nameGGSection->SetText("");
    _descriptionGG->SetText(_l10nService->Message(kNoSectionYet));
  }
  const CasePhotos photos = section ? PhotosFor(section->photoCode) : CasePhotos{};
  const std::array<bool, 2> shown{photos.first, photos.second};
  for (int photo = PHOTO_ONE; photo <= PHOTO_TWO && photo < static_cast<int>(_spritesGG.size()); ++photo) {
    _spritesGG[photo]->GetNode().SetActive(shown[photo]);
    // Clearing the address also disowns a load still under way for this slot, even when the new
    // section does not show the photo.
    _photosWanted[photo].clear();
    // Slots count from 0 and the photos in addresses from 1, so slot 0 asks for photo 1.
    if (shown[photo]) LoadSpriteGG(photo, CasePhotoAddress(_pictures, MyInk->LVL, section->number, photo + 1));
  }
  ShowFolder();
  _panelGG->GetNode().SetActive(true);
  co_await _panelGG->PlayAndWait(_showCanvasGroupAnimator);
  _panelFavorites->GetNode().SetActive(false);
  UnblockBtn();
}

// Acts just for the first page after the cover. It clears `IsFromCover`, so a routine must test
// that flag for the page to hide before calling this.
void Case::ShowFolder() {
  if (!IsFromCover) return;
  _panelBgCase->GetNode().SetActive(true);
  _panelBgCase->SetController(_showPanelAlphaAnimator);
  IsFromCover = false;
}

// The address is taken by value because the routine still uses it after the wait, when the
// caller's string may be gone. If the load fails, the slot keeps the sprite it had.
engine::Routine Case::LoadSpriteGG(int photo, std::string address) {
  _photosWanted.at(photo) = address;
  const auto picture = co_await _assetProvider->Load<engine::Sprite>(address);
  if (!picture) co_return engine::LogError(R"(Case file: the photo "{}" could not be loaded)", address);
  // A later turn may want another photo there by now.
  if (_photosWanted[photo] == address) _spritesGG[photo]->sprite = picture;
}

void Case::LeftGGPage() { TurnSection(-1); }

void Case::RightGGPage() { TurnSection(+1); }

void Case::TurnSection(int step) {
  // At either end nothing happens: with three sections and the last one shown, a step of +1 would
  // give index 3 and is refused before any button is blocked.
  if (!_state.Turn(step)) return;
  BlockBtn();
  IsGGPage = true;
  ShowArrows();
  // The section is written at each turn, ahead of the call that concerns the save; the page is
  // written when reading finishes.
  _state.WriteSection(Ink());
  KeepWrittenInSave();
  _pageChange.Stop();
  _pageChange = ShowGGPage(_panelGG);
}

// ---- A favourite's page

void Case::OpenFavoriteDescription(int number) {
  // This also refuses a number past the last tab: with four tabs, favourite 3 would be tab 4,
  // which counts as locked.
  if (_state.IsLocked(number + 1)) return;
  _state.ShowFavorite(number);
  SpritesOnBtn();
  BlockBtn();
  if (IsGGPage) _panelGG->SetController(_hideCanvasGroupAnimator);
  const engine::Ref<engine::Animator> hiding = PageShown();
  IsGGPage = false;
  _pageChange.Stop();
  _pageChange = ShowFavorite(number, hiding);
}

engine::Routine Case::ShowFavorite(int number, engine::Ref<engine::Animator> animator) {
  if (!IsFromCover && animator->GetNode().IsActiveSelf()) co_await animator->PlayAndWait(_hideCanvasGroupAnimator);
  // The lists may be shorter than the row of favourites; an index past the end gives an empty
  // name, which the rules do not look up.
  const auto variable = [](const std::vector<std::string>& names, int index) {
    return index < static_cast<int>(names.size()) ? names[index] : std::string();
  };
  const CaseFavoritePage page =
      FavoritePageOf(Ink(), number, variable(_variableLove, number), variable(_variableFriend, number));
  _descriptionFavorites->SetText(page.description);
  _favoriteName->SetText(page.name);
  _loveFavorite->SetText(page.love);
  _friendFavorite->SetText(page.friendship);
  // Deactivating and activating the page starts its animation afresh when one favourite follows another.
  _panelFavorites->SetController(nullptr);
  // Coming from the hero's page, this turns that page off; coming from another favourite, it is
  // the same panel that is turned on again below.
  animator->GetNode().SetActive(false);
  const std::string picture = variable(_favoritePictures, number);
  LoadSpriteFavorite(picture.empty() ? CaseFavoriteAddress(_pictures, MyInk->LVL, number) : picture);
  ShowFolder();
  _panelFavorites->GetNode().SetActive(true);
  co_await _panelFavorites->PlayAndWait(_showCanvasGroupAnimator);
  UnblockBtn();
}

engine::Routine Case::LoadSpriteFavorite(std::string address) {
  _favoriteWanted = address;
  const auto picture = co_await _assetProvider->Load<engine::Sprite>(address);
  if (!picture) co_return engine::LogError(R"(Case file: the picture "{}" could not be loaded)", address);
  if (_favoriteWanted == address) _spriteFavorites->sprite = picture;
}

// ---- Back to the cover

void Case::ExitOnCover() {
  if (IsFromCover) return;
  // With the cover as the last page, SpritesOnBtn marks no page as open and takes away the button
  // that leads back here.
  _state.ShowCover();
  SpritesOnBtn();
  BlockBtn();
  _pageChange.Stop();
  _pageChange = HideCase(PageShown());
}

engine::Routine Case::HideCase(engine::Ref<engine::Animator> animator) {
  // Setting the controller does not wait, so the folder fades while the page does, and both are
  // turned off once the page's animation has ended.
  _panelBgCase->SetController(_hidePanelAlphaAnimator);
  co_await animator->PlayAndWait(_hideCanvasGroupAnimator);
  animator->GetNode().SetActive(false);
  _panelBgCase->GetNode().SetActive(false);
  IsFromCover = true;
  UnblockBtn();
}

// ---- A picture at full size

void Case::ShowImageInGG(int number) {
  const bool heroPhoto = number == PHOTO_ONE || number == PHOTO_TWO;
  // A hero's photo that the panel has no image for opens nothing.
  if (heroPhoto && number >= static_cast<int>(_spritesGG.size())) return;
  const std::shared_ptr<engine::Sprite> picture = heroPhoto ? _spritesGG[number]->sprite : _spriteFavorites->sprite;
  const std::string name = heroPhoto ? (_nameGGSection ? _nameGGSection->GetText() : "") : _favoriteName->GetText();
  _canvasForMaxImageGG->Show(picture, name, "");
}

void Case::CloseImageInGG() { _canvasForMaxImageGG->Hide(); }

}  // namespace game
