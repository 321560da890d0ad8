/*
 * Runs the gallery from opening to closing, one favourite at a time. Open reads the rows, picks
 * where to start and fades the page in; Left and Right go through WaitStep, which fades the card
 * out, changes it unseen and fades it back in. The buttons are off during each fade, so that steps
 * do not overlap. `_indexFavorite` is where the arrows step from, while `_shown` is what the card
 * displays and may be empty. Close clears the rows after its fade, OnDisable at once.
 */
#include "game/extras/panels/OpenFavorites.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/IL10nService.h"
#include "game/core/assets/IAssetProvider.h"
#include "game/extras/PanelInk.h"
#include "game/extras/PanelSave.h"
#include "game/story/controller/MyInk.h"

namespace game {
namespace {

constexpr std::string_view kRelations = "Relations";
constexpr std::string_view kFriendship = "Friendship";

}  // namespace

using namespace favorites_ink;

REGISTER_COMPONENT(OpenFavorites);

void OpenFavorites::Describe(engine::Schema<OpenFavorites>& schema) {
  using Self = OpenFavorites;
  schema.Field("MyInk", &Self::MyInk);
  schema.Field("txtName", &Self::_txtName).Required();
  schema.Field("txtLove", &Self::_txtLove).Required();
  schema.Field("txtFriendship", &Self::_txtFriendship).Required();
  schema.Field("txtDescription", &Self::_txtDescription);
  schema.Field("emptyGallery", &Self::_emptyGallery);
  schema.Field("nobodyYet", &Self::_nobodyYet);
  schema.Field("sizeFont", &Self::_sizeFont);
  schema.Field("imageForSprite", &Self::_imageForSprite).Required();
  schema.Field("btnLeft", &Self::_btnLeft).Required();
  schema.Field("btnRight", &Self::_btnRight).Required();
  schema.Field("btnClose", &Self::_btnClose).Required();
  schema.Field("favoritesCanvas", &Self::_favoritesCanvas).Required();
  schema.Field("panelFavorites", &Self::_panelFavorites).Required();
  schema.Field("hideCanvasGroupAnimator", &Self::_hideCanvasGroupAnimator).Required();
  schema.Field("showCanvasGroupAnimator", &Self::_showCanvasGroupAnimator).Required();
  schema.Handler("Open", &Self::Open);
  schema.Handler("Left", &Self::Left);
  schema.Handler("Right", &Self::Right);
  schema.Handler("Close", &Self::Close);
}

// Made afresh for each use; it dereferences MyInk, so Open has to have found that first.
PanelInk OpenFavorites::Ink() const { return PanelInk(*MyInk->story); }

void OpenFavorites::TurnOffBtnsFavorites() {
  for (const ButtonRef& button : {_btnLeft, _btnRight, _btnClose}) button->SetInteractable(false);
}

void OpenFavorites::TurnOnBtnsFavorites() {
  for (const ButtonRef& button : {_btnLeft, _btnRight, _btnClose}) button->SetInteractable(true);
}

// ---- Opening

void OpenFavorites::Open() {
  // A second call would read the rows again and restart the fade under the reader.
  if (_isOpen) return;
  if (!MyInk) MyInk = game::MyInk::Find();
  _isOpen = true;
  _favoritesCanvas->SetActive(true);
  TurnOffBtnsFavorites();

  // Descriptions are asked for only where the page has a text for them; otherwise a story that
  // declares none would have its list cut short.
  _favorites = ReadFavorites(Ink(), MyInk->LVL, static_cast<bool>(_txtDescription));
  // An undeclared variable counts as an empty name, which opens the first favourite.
  const std::string last = Ink().Exists(LAST_FAVORITE_CHOOSED) ? Ink().Text(LAST_FAVORITE_CHOOSED) : std::string();
  const std::optional<int> first = FirstFavorite(_favorites, last);
  // A name that is none of the gallery's shows nothing, and the arrows go on from where they were.
  if (first) _indexFavorite = *first;
  // The index outlives the rows, so it may point past a list that is now shorter: 4 with three
  // favourites becomes 2. The inner max keeps the upper bound at 0 for an empty list, since clamp
  // needs its bounds in order.
  _indexFavorite = std::clamp(_indexFavorite, 0, std::max(0, static_cast<int>(_favorites.size()) - 1));
  Show(first);
  ShowArrows();

  // The page faded out as a whole when it last closed.
  _favoritesCanvas->Get<engine::Animator>()->SetController(_showCanvasGroupAnimator);
  _panelFavorites->Get<engine::Animator>()->SetController(_showCanvasGroupAnimator);
  WaitShowFavorites();
}

engine::Routine OpenFavorites::WaitShowFavorites() {
  // The controllers were set in Open, so only the length of the state now playing is left to wait
  // for.
  co_await engine::Wait(_panelFavorites->Get<engine::Animator>()->StateLength());
  TurnOnBtnsFavorites();
}

void OpenFavorites::ShowArrows() {
  const PageArrows arrows = ArrowsAt(_indexFavorite, static_cast<int>(_favorites.size()));
  _btnLeft->GetNode().SetActive(arrows.left);
  _btnRight->GetNode().SetActive(arrows.right);
}

void OpenFavorites::Show(std::optional<int> index) {
  // Set before the picture is asked for, because LoadSprite compares against it when the load
  // ends.
  _shown = index;
  if (_emptyGallery) _emptyGallery->SetActive(!index);
  // Tied to the list, not to the card: a remembered name that matches none of three favourites
  // shows the empty card without this notice.
  if (_nobodyYet) _nobodyYet->SetActive(_favorites.empty());
  _imageForSprite->GetNode().SetActive(index.has_value());
  if (!index) {
    for (const TextRef& text : {_txtName, _txtLove, _txtFriendship}) text->SetText("");
    if (_txtDescription) _txtDescription->SetText("");
    return;
  }
  const Favorite& favorite = _favorites.at(*index);
  // Not awaited, so the texts change at once and the picture follows when it has loaded.
  LoadSprite(favorite.sprite);
  _txtName->SetText(favorite.name);
  _txtLove->SetText(ValueLine(_l10nService->Message(kRelations), favorite.love, _sizeFont));
  _txtFriendship->SetText(ValueLine(_l10nService->Message(kFriendship), favorite.friendship, _sizeFont));
  if (_txtDescription) _txtDescription->SetText(favorite.description);
}

engine::Routine OpenFavorites::LoadSprite(std::string nameSprite) {
  const auto picture = co_await _assetProvider->Load<engine::Sprite>(nameSprite);
  if (!picture) co_return engine::LogError(R"(Favourites: the picture "{}" could not be loaded)", nameSprite);
  // A quicker step may have moved on meanwhile.
  if (_shown && _favorites.at(*_shown).sprite == nameSprite) _imageForSprite->sprite = picture;
}

// ---- Stepping

void OpenFavorites::Left() {
  // The same rule that shows the arrows guards the step, so the index cannot leave the list.
  if (!_isOpen || !ArrowsAt(_indexFavorite, static_cast<int>(_favorites.size())).left) return;
  WaitStep(-1);
}

void OpenFavorites::Right() {
  if (!_isOpen || !ArrowsAt(_indexFavorite, static_cast<int>(_favorites.size())).right) return;
  WaitStep(+1);
}

engine::Routine OpenFavorites::WaitStep(int step) {
  TurnOffBtnsFavorites();
  engine::Animator& card = *_panelFavorites->Get<engine::Animator>();
  co_await card.PlayAndWait(_hideCanvasGroupAnimator);
  // Moved only once the card has faded out, so that the arrows and the contents change out of
  // sight.
  _indexFavorite += step;
  ShowArrows();
  if (Ink().Exists(LAST_FAVORITE_CHOOSED)) {
    // The name is kept rather than the index, since FirstFavorite looks the favourite up by name.
    // It has to be set in the script before it is kept in the save.
    Ink().Set(LAST_FAVORITE_CHOOSED, _favorites.at(_indexFavorite).name);
    KeepInSave(*MyInk, {LAST_FAVORITE_CHOOSED});
  } else {
    engine::LogError(R"(Favourites: the story declares no Ink variable "{}")", LAST_FAVORITE_CHOOSED);
  }
  Show(_indexFavorite);
  co_await card.PlayAndWait(_showCanvasGroupAnimator);
  TurnOnBtnsFavorites();
}

// ---- Leaving

void OpenFavorites::Close() {
  if (!_isOpen) return;
  _isOpen = false;
  TurnOffBtnsFavorites();
  WaitCloseImageInGG();
}

engine::Routine OpenFavorites::WaitCloseImageInGG() {
  // Fades the canvas as a whole, where a step fades only the card; the rows are cleared after it
  // so that the card stays filled while it fades.
  co_await _favoritesCanvas->Get<engine::Animator>()->PlayAndWait(_hideCanvasGroupAnimator);
  PutAway();
}

void OpenFavorites::PutAway() {
  // Repeated here because OnDisable may arrive without Close. `_indexFavorite` is left alone, so
  // that the next opening can go on from it.
  _isOpen = false;
  _favoritesCanvas->SetActive(false);
  _favorites.clear();
  _shown.reset();
}

void OpenFavorites::OnDisable() {
  // Whatever holds the gallery may be put away in the middle of a fade, which then never ends.
  PutAway();
}

}  // namespace game
