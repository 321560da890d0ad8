/*
 * Shows the favourites the script allows, along with the heroine's name and face, and opens a
 * description card on a tap. OnEnable sets the page up and OnDisable clears it for the next visit.
 * Handlers that open or close a card first turn off the buttons in `allButtons`, then start
 * FadeCard, which turns them on again when the fade ends.
 */
#include "game/extras/panels/WardrobeStatsAndFavorites.h"

#include "engine/Engine.h"
#include "engine/base/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/extras/PanelInk.h"
#include "game/extras/panels/FavoritesRules.h"
#include "game/extras/phone/ScreenshotFaceGg.h"
#include "game/story/controller/MyInk.h"

namespace game {

using namespace favorites_ink;

REGISTER_COMPONENT(WardrobeStatsAndFavorites);

void WardrobeStatsAndFavorites::Describe(engine::Schema<WardrobeStatsAndFavorites>& schema) {
  using Self = WardrobeStatsAndFavorites;
  schema.Field("myInk", &Self::myInk);
  schema.Field("btnFavorite", &Self::btnFavorite).Required();
  schema.Field("nameFavoritePrefix", &Self::nameFavoritePrefix).Required();
  schema.Field("imageFavorites", &Self::imageFavorites).Required();
  schema.Field("PanelFavoriteDescription", &Self::PanelFavoriteDescription).Required();
  schema.Field("hidePanelAlphaAnimator", &Self::_hidePanelAlphaAnimator).Required();
  schema.Field("showPanelAlphaAnimator", &Self::_showPanelAlphaAnimator).Required();
  schema.Field("imageChoosedFavorite", &Self::imageChoosedFavorite).Required();
  schema.Field("textChoosedFavorite", &Self::textChoosedFavorite).Required();
  schema.Field("textNameChoosedFavorite", &Self::textNameChoosedFavorite).Required();
  schema.Field("PanelPippaDescription", &Self::PanelPippaDescription).Required();
  // Optional, like the name labels and heroine fields below; ShowHeroine tests each before using
  // it.
  schema.Field("imagePippa", &Self::imagePippa);
  schema.Field("textPippa", &Self::textPippa).Required();
  schema.Field("textNamePippa", &Self::textNamePippa);
  schema.Field("heroineName", &Self::heroineName);
  schema.Field("heroinePicture", &Self::heroinePicture);
  schema.Field("heroineFace", &Self::heroineFace);
  // A button that must not be tapped during a card's fade has to be in this list; the others stay
  // live.
  schema.Field("allButtons", &Self::allButtons);
  schema.Handler("OnClickFavorite", &Self::OnClickFavorite);
  schema.Handler("ClosePanelFavoriteDescription", &Self::ClosePanelFavoriteDescription);
  schema.Handler("OnClickPippa", &Self::OnClickPippa);
  schema.Handler("ClosePanelPippaDescription", &Self::ClosePanelPippaDescription);
}

void WardrobeStatsAndFavorites::OnEnable() {
  if (!myInk) myInk = MyInk::Find();
  // Without a story there is nothing to read, and the method ends before touching any button.
  if (!myInk || !myInk->story) return;
  // A mismatch is logged but does not keep the page from opening: with five buttons and four
  // pictures, button 4 stays hidden and the others follow the script.
  if (nameFavoritePrefix.size() != btnFavorite.size() || imageFavorites.size() != btnFavorite.size()) {
    engine::LogError("Favourites: {} buttons, {} prefixes and {} pictures", btnFavorite.size(),
                     nameFavoritePrefix.size(), imageFavorites.size());
  }
  const std::vector<bool> shown = FavoritesOnPage(PanelInk(*myInk->story), nameFavoritePrefix);
  for (size_t i = 0; i < btnFavorite.size(); ++i) {
    const bool show = i < shown.size() && shown[i] && i < imageFavorites.size();
    btnFavorite[i]->SetActive(show);
    engine::Log(engine::LogLevel::Debug, btnFavorite[i]->Name());
  }
  ShowHeroine();
  // The page starts with its buttons tappable, whatever state the last visit ended in.
  OnEnableButtons();
}

void WardrobeStatsAndFavorites::ShowHeroine() {
  // A hero named like one of the cast carries a leading space in the script.
  const std::string name =
      myInk->Vars().Has(InkVar::kHeroName) ? engine::Trim(myInk->Vars().Text(InkVar::kHeroName)) : "";
  // An undeclared or blank name leaves the labels with the text they have.
  if (!name.empty()) {
    for (const TextRef& label : {heroineName, textNamePippa}) {
      if (label) label->SetText(name);
    }
  }
  if (!heroineFace) return;
  // The saved face is loaded only when none is held yet. If there is still none afterwards, the
  // pictures keep their present sprites.
  if (!heroineFace->SpriteFaceGG) heroineFace->LoadIfSaved();
  if (!heroineFace->SpriteFaceGG) return;
  for (const ImageRef& image : {heroinePicture, imagePippa}) {
    if (image) image->sprite = heroineFace->SpriteFaceGG;
  }
}

void WardrobeStatsAndFavorites::OnDisable() {
  // Hidden here, the favourites wait for the next OnEnable to choose them from the script afresh.
  for (const NodeRef& button : btnFavorite) button->SetActive(false);
  // The page opens on its buttons, not on the card that was left open.
  PanelFavoriteDescription->SetActive(false);
  PanelPippaDescription->SetActive(false);
}

void WardrobeStatsAndFavorites::OnDisableButtons() {
  for (const auto& button : allButtons) button->SetInteractable(false);
}

void WardrobeStatsAndFavorites::OnEnableButtons() {
  for (const auto& button : allButtons) button->SetInteractable(true);
}

void WardrobeStatsAndFavorites::OnClickFavorite(int num) {
  // An inactive button stands for a favourite that is not on the page. OnEnable activates only
  // buttons that have a picture, which the `at` lookup for the sprite relies on.
  if (num < 0 || num >= static_cast<int>(btnFavorite.size()) || !btnFavorite[num]->IsActiveSelf()) return;
  OnDisableButtons();
  // The card's texts are read at each tap, so they follow the script's current values.
  const FavoriteCard card = CardOf(PanelInk(*myInk->story), nameFavoritePrefix.at(num));
  imageChoosedFavorite->sprite = imageFavorites.at(num)->sprite;
  textChoosedFavorite->SetText(card.description);
  textNameChoosedFavorite->SetText(card.name);
  FadeCard(PanelFavoriteDescription, true);
}

void WardrobeStatsAndFavorites::ClosePanelFavoriteDescription() {
  OnDisableButtons();
  FadeCard(PanelFavoriteDescription, false);
}

void WardrobeStatsAndFavorites::OnClickPippa() {
  OnDisableButtons();
  const PanelInk ink(*myInk->story);
  // A story without this variable still opens the card, with empty text and an error in the log.
  if (ink.Exists(PIPA_DESCRIPTION)) {
    textPippa->SetText(ink.Text(PIPA_DESCRIPTION));
  } else {
    engine::LogError(R"(Favourites: the story declares no Ink variable "{}")", PIPA_DESCRIPTION);
    textPippa->SetText("");
  }
  FadeCard(PanelPippaDescription, true);
}

void WardrobeStatsAndFavorites::ClosePanelPippaDescription() {
  OnDisableButtons();
  FadeCard(PanelPippaDescription, false);
}

// The card is taken by value, so the routine holds its own reference while it is suspended.
engine::Routine WardrobeStatsAndFavorites::FadeCard(NodeRef card, bool show) {
  // The card is activated before its fade in and deactivated only after its fade out, so that it
  // is visible during both.
  if (show) card->SetActive(true);
  co_await card->Get<engine::Animator>()->PlayAndWait(show ? _showPanelAlphaAnimator : _hidePanelAlphaAnimator);
  if (!show) card->SetActive(false);
  // Both directions end here. A handler that turns the buttons off has to reach this line through
  // FadeCard, or they stay off until the page is enabled again.
  OnEnableButtons();
}

}  // namespace game
