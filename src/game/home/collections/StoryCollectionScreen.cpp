/*
 * Holds the steps shared by the screens that show one story at a time: opening the chooser, moving
 * the tick, dimming, and hiding or returning the bottom bar. A subclass calls PlaceBar first,
 * because the bar it stores is used by the chooser, the drawing mode, ShowBottomBar and
 * OfferRetry. Choosing and closing both end in the subclass's ChooseHistory.
 */
#include "game/home/collections/StoryCollectionScreen.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "game/core/IL10nService.h"
#include "game/core/Panels.h"
#include "game/home/ForOpisnayaHistory.h"
#include "game/home/MenuFades.h"
#include "game/home/ScriptForShopBarFortuneWell.h"

namespace game {

using Self = StoryCollectionScreen;

void Self::Describe(engine::Schema<Self>& schema) {
  schema.Field("forOpisnayaHistory", &Self::forOpisnayaHistory).Required();
  schema.Field("panelChooseHistory", &Self::panelChooseHistory).Required();
  schema.Field("chooserList", &Self::_chooserList).Required();
  schema.Field("objectsForGalka", &Self::objectsForGalka).Required();
  schema.Field("galka", &Self::galka).Required();
  // Not required: with no sprite here, the places of unticked stories simply get a null one.
  schema.Field("pusto", &Self::pusto);
  schema.Field("CanvasLegkoeZatemnenie", &Self::CanvasLegkoeZatemnenie).Required();
  schema.Field("mainCanvas", &Self::_mainCanvas).Required();
  schema.Field("cam", &Self::cam).Required();
  schema.Field("showPanel", &Self::showPanel).Required();
  schema.Field("hidePanel", &Self::hidePanel).Required();
  schema.Handler("OpenPanelChooseHistory", &Self::OpenPanelChooseHistory);
  // ChooseHistory is pure virtual, so a call through this pointer reaches the subclass's version.
  schema.Handler("ChooseHistory", &Self::ChooseHistory);
  // Closing chooses the story already shown, so a subclass has to accept its current number and
  // still put the chooser away.
  schema.Handler("ClosePanel", &Self::ClosePanel);
}

engine::Routine Self::OpenPanelChooseHistory() {
  FadeIn(panelChooseHistory, showPanel);
  _chooserList->SetEnabled(true);
  _chooserList->SetVerticalPosition(1);

  // The bottom bar leaves while the chooser is open. The caller gets the routine that hides it,
  // and ShowBottomBar is what brings it back.
  const NodeRef bottomBar = scriptForShopBarFortuneWell->CanvasNizhniiBar;
  bottomBar->Get<engine::Animator>()->SetSpeed(kMenuFadeSpeed);
  return HidePanel(bottomBar, hidePanel);
}

const std::string& Self::TitleOf(int story) const {
  return forOpisnayaHistory->Title(story, _l10nService->CurrentLang());
}

void Self::DrawThroughCamera(bool isOn) const {
  const ScriptForShopBarFortuneWell& bar = *scriptForShopBarFortuneWell;
  // The menu bar's three canvases change together with the screen's own, so that they keep to one
  // drawing mode. The camera is assigned in both directions, before the mode that may need it.
  for (const NodeRef& node : {NodeRef(_mainCanvas->GetNode()), bar.CanvasNizhniiBar, bar.CanvasForEmeraldsAndKeys,
                              bar.CanvasForAddsAndFortuneWell}) {
    node->Get<engine::Canvas>()->SetCamera(cam);
    node->Get<engine::Canvas>()->SetMode(isOn ? engine::CanvasMode::Camera : engine::CanvasMode::Overlay);
  }
}

void Self::ShowDimming() const { FadeIn(CanvasLegkoeZatemnenie, showPanel); }

void Self::HideDimming() const { HidePanel(CanvasLegkoeZatemnenie, hidePanel, kStep); }

void Self::PlaceBar() { scriptForShopBarFortuneWell = ScriptForShopBarFortuneWell::Place(menubar::kCollection); }

void Self::ShowBottomBar() const {
  const NodeRef bottomBar = scriptForShopBarFortuneWell->CanvasNizhniiBar;
  // The bar's current controller tells whether it was hidden. No controller means that it has not
  // been animated yet, and showPanel means that it is already shown or appearing; in both cases
  // nothing is played, so repeated calls do not restart the fade.
  const engine::Controller& playing = bottomBar->Get<engine::Animator>()->GetController();
  if (playing && playing != showPanel) FadeIn(bottomBar, showPanel);
}

void Self::TickShownStory() const {
  // Compares with numHistoryNow, so that field must be updated before this is called.
  for (const auto& [story, tick] : objectsForGalka) tick->sprite = story == numHistoryNow ? galka : pusto;
}

void Self::SetChooserLocked(bool isLocked) const {
  panelChooseHistory->Get<engine::GraphicGroup>()->interactable = !isLocked;
}

void Self::OfferRetry(std::function<void()> retry) const {
  // A failure can come while the screen is dimmed or the bar is away, so both are restored before
  // the error is shown.
  HideDimming();
  ShowBottomBar();
  scriptForShopBarFortuneWell->ShowNetworkError(std::move(retry));
}

}  // namespace game
