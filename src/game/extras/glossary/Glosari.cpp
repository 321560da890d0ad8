/*
 * Opens a glossary over the running story, moves between its category menu and the card pages, and
 * hands the story back on closing. Opening and closing each pass a guard on _isOpen and then run
 * as a routine, which makes its changes behind the CanVasZatemnenieShop darkening with waits
 * between the steps. UpdateAvailableNumber copies the Ink lists into arrays on opening, and
 * HasCard and the carousels read those copies rather than Ink. ShowGlosariPanel has to come first,
 * because it fills myInk, on which the other methods rely.
 */
#include "game/extras/glossary/Glosari.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/IL10nService.h"
#include "game/extras/PanelInk.h"
#include "game/extras/glossary/GlosariCarousel.h"
#include "game/story/controller/MusicCrossFade.h"
#include "game/story/controller/MyInk.h"
#include "game/story/scene/MotaniyaGolovoi.h"
#include "game/story/tap/TurnOnOffTapMouseConstructor.h"
#include "game/wardrobe/data/ExitWardrobeConstructor.h"

namespace game {
namespace {
constexpr engine::Seconds kBeforeOpening{0.35};
constexpr engine::Seconds kAfterOpening{0.25};
constexpr engine::Seconds kViewChange{0.4};
constexpr engine::Seconds kLookAroundAfterClosing{4.5};
constexpr int kBlurEffect = 1;  ///< The first number of "newLayerForEffect" while the blur runs.
}  // namespace

REGISTER_COMPONENT(Glosari);

void Glosari::Describe(engine::Schema<Glosari>& schema) {
  // Optional, as is glosariButton: ShowGlosariPanel looks up whichever of the two the scene leaves
  // unset.
  schema.Field("myInk", &Glosari::myInk);
  schema.Field("itemsList", &Glosari::itemsList).Required();
  schema.Field("glosariMainObject", &Glosari::glosariMainObject).Required();
  schema.Field("canvasItemObject", &Glosari::canvasItemObject).Required();
  schema.Field("glosariButton", &Glosari::glosariButton);
  schema.Field("menuButton", &Glosari::menuButton);
  schema.Field("glosariMusic", &Glosari::glosariMusic).Required();
  schema.Field("bgGlosari", &Glosari::bgGlosari).Required();
  schema.Field("categoryNames", &Glosari::categoryNames);
  schema.Field("categoryLabels", &Glosari::categoryLabels);
  schema.Handler("ShowGlosariPanel", &Glosari::ShowGlosariPanel);
  // Both names run the same method, so a scene may bind either one.
  schema.Handler("OpenPanel", &Glosari::ShowGlosariPanel);
  schema.Handler("ShowItem", &Glosari::ShowItem);
  schema.Handler("DisableItemCanvas", &Glosari::DisableItemCanvas);
  schema.Handler("HideGlosariPanel", &Glosari::HideGlosariPanel);
}

// ---- Opening

void Glosari::ShowGlosariPanel() {
  // The exchange sets the flag and tests its old value in one step, so a double tap cannot start
  // two openings.
  if (std::exchange(_isOpen, true)) return;
  if (!myInk) myInk = MyInk::Find();
  MyInk& story = *myInk;
  // menuButton counts from 1, so the default 1 takes glossaryButtons[0]. A number outside the list
  // leaves glosariButton empty, and OpenGlosari checks for that.
  if (!glosariButton && menuButton >= 1 && menuButton <= static_cast<int>(story.glossaryButtons.size())) {
    glosariButton = story.glossaryButtons[menuButton - 1].BtnGlossary;
  }
  story.CloseSetting->SetActive(false);
  if (const auto exit = story.BtnVihodFromGarderob->Get<engine::Button>()) exit->SetInteractable(true);
  story.RazreshenieNaTap = true;
  // The menu goes at once, so the glossary holds the taps itself until it gives the story back.
  story.EnableMouseTap->Hold(*this);
  story.EnableMouseTap->TurnOffTap();
  story.StopIdleHint();
  story.motaniyaGolovoi->SetEnabled(false);

  glosariMusic->SetLoop(true);
  // Starts silent so that the cross-fade can bring it up. When musicVklVikl is not 0, neither the
  // track nor the fade starts.
  glosariMusic->SetVolume(0);
  if (story.musicVklVikl == 0) {
    glosariMusic->Play();
    engine::Restart(CrossFadeMusic(this, myInk, glosariMusic, true));
  }

  // The glossary takes the menu's place at once.
  story.IscheznovenieSettings();
  story.PanelSettings->SetActive(false);
  story.OpenSetting->Get<engine::Animator>()->SetController(nullptr);
  OpenGlosari();
}

engine::Routine Glosari::OpenGlosari() {
  MyInk& story = *myInk;
  if (glosariButton) glosariButton->SetInteractable(false);
  story.CanVasZatemnenieShop->SetActive(true);
  // The views are swapped after this wait, when the darkening has had time to cover them.
  co_await engine::Wait(kBeforeOpening);

  // Read before GoNPC is hidden; afterwards npcBool could no longer tell whether it had been
  // showing.
  story.npcBool = story.GoNPC && story.GoNPC->IsActive();
  if (story.npcBool) story.GoNPC->SetActive(false);
  const PanelInk ink(*story.story);
  // The piece before the first "-" decides: "1-5" gives 1 and drops the blur. Text that is not a
  // number parses to nothing, which does not equal 1, so the view stays as it is.
  if (ParseNumber(ink.Pieces(InkVar::kEffect, "-").front()) == kBlurEffect) story.SetBlurredView(false);
  story.pers->SetActive(false);
  bgGlosari->SetActive(true);
  const int language = static_cast<int>(LangIndex(_l10nService->CurrentLang()));
  // The names repeat when there are more labels than names: with 6 names, label 7 gets name 1, so
  // the buttons and the pages share one set.
  for (size_t label = 0; label < categoryLabels.size() && !categoryNames.empty(); ++label) {
    LabelSections({categoryLabels[label]}, {categoryNames.at(label % categoryNames.size())}, language);
  }
  glosariMainObject->SetActive(true);
  // Has to run before a page opens: ShowItem asks HasCard, and a carousel reads ListOf when it is
  // switched on.
  UpdateAvailableNumber();
  if (glosariButton) {
    glosariButton->SetInteractable(true);
    glosariButton->GetNode().SetScale(engine::Vec3(1));
    if (const auto animator = glosariButton->GetNode().Get<engine::Animator>()) animator->SetEnabled(false);
  }
  co_await engine::Wait(kAfterOpening);
  story.CanVasZatemnenieShop->SetActive(false);
}

void Glosari::UpdateAvailableNumber() {
  const PanelInk ink(*myInk->story);
  for (int category = 0; category < kCategories; ++category) {
    // A story that lacks a category's list shows that category empty, and the glossary still opens and closes.
    itemCurrentNumberItem[category] = ink.TextIfDeclared(Numbered(kListPrefix, category + 1), "Glossary").value_or("0");
    // "0" splits into one piece, the placeholder, and "0-1-3" into three, so HasCard's threshold
    // of 2 means at least one card.
    itemsNumber[category] = static_cast<int>(engine::Split(itemCurrentNumberItem[category], "-").size());
  }
}

// ---- Between the categories and their cards

void Glosari::ShowItem(int index) {
  if (index < 0 || index >= static_cast<int>(itemsList.size())) return;
  // DisableItemCanvas hides the canvas but leaves its page on, so pages from an earlier visit go
  // off here first.
  DisableAllItem();
  myInk->CanVasZatemnenieShop->SetActive(true);
  SwitchViews(true);
  itemsList[index]->SetActive(true);
  if (!HasCard(index)) return;
  const auto slider = itemsList[index]->GetInTree<GlosariItemSlider>();
  // The carousel sets its open card when it is switched on; until then there is none to light.
  if (!slider || !slider->currentOpenItem) return;
  if (const auto card = slider->currentOpenItem->Get<GlosariItem>()) card->SetOpen(true);
}

void Glosari::DisableAllItem() {
  for (const auto& page : itemsList) page->SetActive(false);
}

void Glosari::DisableItemCanvas() {
  myInk->CanVasZatemnenieShop->SetActive(true);
  SwitchViews(false);
}

engine::Routine Glosari::SwitchViews(bool toItems) {
  // Callers switch the darkening on beforehand; the views swap at 0.4 s and the darkening lifts at
  // 0.8 s.
  co_await engine::Wait(kViewChange);
  canvasItemObject->SetActive(toItems);
  glosariMainObject->SetActive(!toItems);
  co_await engine::Wait(kViewChange);
  myInk->CanVasZatemnenieShop->SetActive(false);
}

// ---- Leaving

void Glosari::HideGlosariPanel() {
  // A second call finds the flag already cleared, so the story is not handed back twice.
  if (!std::exchange(_isOpen, false)) return;
  CloseGlosari();
}

engine::Routine Glosari::CloseGlosari() {
  MyInk& story = *myInk;
  story.CanVasZatemnenieShop->SetActive(true);
  if (story.musicVklVikl == 0) engine::Restart(CrossFadeMusic(this, myInk, glosariMusic, false));
  // "0" lets motaniyaGolovoi resume at once; any other text puts it off by 4.5 s in a routine of
  // its own, for which the closing does not wait.
  if (PanelInk(*story.story).Text(InkVar::kLookAround) != "0") {
    zapuskMotanieaftergarderobGame();
  } else {
    story.motaniyaGolovoi->SetEnabled(true);
  }
  co_await engine::Wait(kViewChange);

  // Undoes the Hold from ShowGlosariPanel; without it the glossary would go on holding the taps
  // after it has closed.
  story.EnableMouseTap->Release(*this);
  story.ExitWardrobeConstructor->RunProcessing();
  story.pers->SetActive(true);
  story.CanVasZatemnenieShop->SetActive(false);
  glosariMainObject->SetActive(false);
  canvasItemObject->SetActive(false);
  bgGlosari->SetActive(false);
  co_await engine::NextFrame();
}

engine::Routine Glosari::zapuskMotanieaftergarderobGame() {
  co_await engine::Wait(kLookAroundAfterClosing);
  myInk->motaniyaGolovoi->SetEnabled(true);
}

}  // namespace game
