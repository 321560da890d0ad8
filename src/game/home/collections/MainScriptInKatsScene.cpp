/*
 * Runs the gallery screen: one story's thumbnails at a time, and the cut-scene opened from them.
 * `Select` changes the story and has `LoadPanel` replace the thumbnails, while `PlayKatScene` and
 * `CloseKatScene` put a cut-scene up and take it down behind a dark cover. Loaded handles are kept
 * in the shared `RemoteAssetHolder`. A failed load offers to run the same step again.
 */
#include "game/home/collections/MainScriptInKatsScene.h"

#include "engine/Engine.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/core/RemoteAssetHolder.h"
#include "game/core/assets/IResourceLoader.h"
#include "game/home/MenuFades.h"
#include "game/home/NameSpaceMain.h"

namespace game {
namespace {

using Self = MainScriptInKatsScene;

constexpr float kGallerySpeed = 0.5f;
constexpr auto kGalleryFade = 0.4s;
/// The cover is dark after the first, and clear again after the second.
constexpr auto kCoverIn = 0.4s;
constexpr auto kCoverOut = 0.6s;

}  // namespace

REGISTER_COMPONENT(MainScriptInKatsScene);

void Self::Describe(engine::Schema<Self>& schema) {
  schema.Extends<StoryCollectionScreen>();
  schema.Field("textChooseHistory", &Self::textChooseHistory).Required();
  schema.Field("panelForScrollKat", &Self::panelForScrollKat).Required();
  schema.Field("parentForInstantiateKat", &Self::parentForInstantiateKat).Required();
  schema.Field("canvasForCloseKatScene", &Self::canvasForCloseKatScene).Required();
  schema.Field("CanvasShowHideKat", &Self::CanvasShowHideKat).Required();
  schema.Handler("CloseKatScene", &Self::CloseKatScene);
}

void Self::OnCreate() {
  // Registered before the first load, because the thumbnails look this screen up through
  // `NameSpaceMain` as soon as they are enabled.
  engine::Get<NameSpaceMain>().SetMainScriptInKatsScene(this);
  PlaceBar();
  TickShownStory();
  LoadPanel();
}

engine::Routine Self::Select(int numHistory) {
  SetChooserLocked(true);
  // Choosing the story already shown only closes the chooser, with no reload.
  if (numHistory == numHistoryNow) {
    ShowBottomBar();
  } else {
    PlayAtSpeed(panelForScrollKat->GetNode(), hidePanel, kGallerySpeed);
    co_await engine::Wait(kGalleryFade);
    numHistoryNow = numHistory;
    TickShownStory();
    // The load is not awaited, so the chooser closes while the new thumbnails are still on their
    // way.
    Restart(LoadPanel());
  }
  PlayAtSpeed(panelChooseHistory, hidePanel);
  co_await engine::Wait(kStep);
  panelChooseHistory->SetActive(false);
  SetChooserLocked(false);
}

engine::Routine Self::LoadPanel() {
  ShowDimming();
  std::shared_ptr<engine::Template> panel;
  // When the story's resources cannot be had, `panel` stays null and takes the same failure path
  // as a failed template. For story 3 the address is "NewPanelKatScene3".
  if (co_await _resourceLoader->LoadStoryResources(numHistoryNow)) {
    const auto load = engine::Library().Load<engine::Template>(fmt::format("NewPanelKatScene{}", numHistoryNow));
    RemoteAssetHolder::Find()->miniaturiKatInProfil = load;
    panel = co_await load;
  }
  engine::Node& holder = panelForScrollKat->GetNode();
  // The old thumbnails go before the result is tested, so a failure leaves the gallery empty
  // instead of showing another story's pictures.
  holder.DestroyChildren();
  if (!panel) {
    engine::LogError("The gallery of story {} failed to load.", numHistoryNow);
    // The heading is otherwise written by the thumbnails when they are enabled. With none created,
    // the title is set here, without a count.
    textChooseHistory->SetText(TitleOf(numHistoryNow));
    co_return OfferRetry([this] { Restart(LoadPanel()); });
  }
  panelForScrollKat->SetContent(engine::Instantiate(panel, holder));
  HideDimming();

  co_await engine::Wait(kStep);
  // Set before the show animation starts, so the content does not jump while it appears.
  panelForScrollKat->SetVerticalPosition(1);
  PlayAtSpeed(holder, showPanel, kGallerySpeed);
  ShowBottomBar();
}

// The address is taken by value because it is needed after the waits and again by the retry.
engine::Routine Self::PlayKatScene(std::string address) {
  DrawThroughCamera(true);
  ShowDimming();
  const auto load = engine::Library().Load<engine::Template>(address);
  RemoteAssetHolder::Find()->katAddress = load;
  const std::shared_ptr<engine::Template> cutScene = co_await load;
  if (!cutScene) {
    engine::LogError("The cut-scene {} failed to load: {}", address, load.Error());
    DrawThroughCamera(false);
    co_return OfferRetry([this, address] { PlayKatScene(address); });
  }

  // The cut-scene is created only once the cover is dark, 0.4 s in, which hides the change. The
  // cover is switched off 0.6 s later, when it is clear again.
  CanvasShowHideKat->SetActive(true);
  co_await engine::Wait(kCoverIn);
  HideDimming();
  engine::Instantiate(cutScene, parentForInstantiateKat);
  canvasForCloseKatScene->SetActive(true);
  co_await engine::Wait(kCoverOut);
  CanvasShowHideKat->SetActive(false);
}

engine::Routine Self::CloseKatScene() {
  canvasForCloseKatScene->SetActive(false);
  CanvasShowHideKat->SetActive(true);
  co_await engine::Wait(kCoverIn);
  // Also done under the dark cover. The instance is destroyed before the handle of the template it
  // was made from is released.
  parentForInstantiateKat->DestroyChildren();
  RemoteAssetHolder::Find()->katAddress.Release();
  DrawThroughCamera(false);
  co_await engine::Wait(kCoverOut);
  CanvasShowHideKat->SetActive(false);
}

}  // namespace game
