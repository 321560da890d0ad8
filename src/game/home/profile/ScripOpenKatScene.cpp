/*
 * Swaps the profile panel for a large cut-scene and back, hiding each swap behind a short dimming.
 * OpenChosen loads the template of the noted number and starts Open, which calls ShowCutScene
 * while the screen is dimmed; ZakritKatScenu starts Close, which puts the panels back and releases
 * the template. `_isInTransition` is set before either path first waits and cleared at its end or
 * on a failed load, so a press in between does nothing. `_load` holds one template at a time,
 * until Close or the next opening.
 */
#include "game/home/profile/ScripOpenKatScene.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Text.h"
#include "game/core/IL10nService.h"
#include "game/home/AllObjectInMainMenu.h"
#include "game/story/assets/StoryAssets.h"
#include "game/story/view/TemplateHost.h"

namespace game {
namespace {

// Open and Close both wait 0.4 s, then dim for 0.6 s with the swap 0.4 s into it: the panels
// change at 0.8 s and the dimming lifts at 1.0 s. kBeforeSwap must stay below kDimmingTime, or the
// swap would be seen.
constexpr auto kBeforeDimming = 0.4s;
constexpr auto kDimmingTime = 0.6s;
constexpr auto kBeforeSwap = 0.4s;
constexpr const char* kLargeViewKey = "OneKat";
constexpr int kLargeView = 2;
constexpr float kLargeScale = 6;
/// What the profile's cut-scene camera draws.
constexpr const char* kCutSceneLayer = "MyLocLayer";

}  // namespace

REGISTER_COMPONENT(ScripOpenKatScene);

void ScripOpenKatScene::Describe(engine::Schema<ScripOpenKatScene>& schema) {
  using Self = ScripOpenKatScene;
  schema.Field("katScenes", &Self::katScenes);
  schema.Field("textKatScene", &Self::textKatScene).Required();
  schema.Field("textOpisanieKAtSceni", &Self::textOpisanieKAtSceni);
  schema.Field("textOpisanieKAtSceniEng", &Self::textOpisanieKAtSceniEng);
  schema.Field("panelKAtSceni", &Self::panelKAtSceni).Required();
  schema.Field("PanelProfil", &Self::PanelProfil).Required();
  schema.Field("BtnZakritKatScenu", &Self::BtnZakritKatScenu);
  schema.Field("Parent2ForBigKat", &Self::Parent2ForBigKat).Required();
  schema.Field("AllObjectInMainMenu", &Self::AllObjectInMainMenu).Required();
  schema.Handler("otkritKatScenu", &Self::otkritKatScenu);
  schema.Handler("OpenChosen", &Self::OpenChosen);
  schema.Handler("ZakritKatScenu", &Self::ZakritKatScenu);
  schema.Handler("NewLayerCanvasBGinObject", &Self::NewLayerCanvasBGinObject);
}

engine::Task<> ScripOpenKatScene::OpenChosen() {
  if (_isInTransition) co_return;
  // Checked before the flag is set, so a wrong number leaves the component ready for the next
  // press.
  if (numForGetTextAndSprite < 0 || numForGetTextAndSprite >= std::ssize(katScenes)) {
    co_return engine::LogError("The profile has no cut-scene {} among its {}", numForGetTextAndSprite,
                               katScenes.size());
  }
  _isInTransition = true;
  const std::string address = katScenes[numForGetTextAndSprite];
  _load.Release();
  _load = engine::Library().Load<engine::Template>(address);
  const auto cutScene = co_await _load;
  if (!cutScene) {
    engine::LogError("{} {}: {}", kLoadFailed, address, _load.Error());
    // Without this, one failed load would block opening and closing from then on.
    _isInTransition = false;
    co_return;
  }
  Open(cutScene);
}

engine::Routine ScripOpenKatScene::Open(std::shared_ptr<engine::Template> cutScene) {
  co_await engine::Wait(kBeforeDimming);
  AllObjectInMainMenu->CanvasZatemnenieShop->SetActive(true);
  // Runs beside this routine and is not awaited, so the swap can take place while the dimming is
  // up.
  HideDimmingLater();
  co_await engine::Wait(kBeforeSwap);
  ShowCutScene(cutScene);
  co_await engine::Wait(kDimmingTime - kBeforeSwap);
  _isInTransition = false;
}

void ScripOpenKatScene::ShowCutScene(const std::shared_ptr<engine::Template>& cutScene) {
  panelKAtSceni->SetActive(true);
  PanelProfil->SetActive(false);
  const bool isRussian = _l10nService->CurrentLang() == Lang::RU;
  const std::vector<std::string>& descriptions = isRussian ? textOpisanieKAtSceni : textOpisanieKAtSceniEng;
  // The descriptions are a list apart from katScenes and may be shorter. A missing text clears the
  // label, which would otherwise keep the previous cut-scene's.
  if (numForGetTextAndSprite < std::ssize(descriptions)) {
    textKatScene->SetText(descriptions[numForGetTextAndSprite]);
  } else {
    engine::LogError("The profile's cut-scene {} has no description", numForGetTextAndSprite);
    textKatScene->SetText("");
  }
  // The cut-scene shows itself still and unmasked only when both say that it is in this large view.
  engine::Prefs().SetInt(kLargeViewKey, kLargeView);
  SetTemplateHost(TemplateHost::OldGallery);
  engine::Instantiate(cutScene, Parent2ForBigKat);
  for (const auto& child : Parent2ForBigKat->Children()) child->SetScale({kLargeScale, kLargeScale, 0});
  // Has to follow Instantiate, because the new nodes must already be under the parent to get the
  // layer.
  NewLayerCanvasBGinObject();
  AllObjectInMainMenu->nizhniiBar->SetActive(false);
}

void ScripOpenKatScene::ZakritKatScenu(int /*num*/) {
  if (_isInTransition) return;
  _isInTransition = true;
  Close();
}

engine::Routine ScripOpenKatScene::Close() {
  co_await engine::Wait(kBeforeDimming);
  AllObjectInMainMenu->CanvasZatemnenieShop->SetActive(true);
  HideDimmingLater();
  co_await engine::Wait(kBeforeSwap);
  panelKAtSceni->SetActive(false);
  PanelProfil->SetActive(true);
  // Not a required field, so it may be unset.
  if (BtnZakritKatScenu) BtnZakritKatScenu->SetEnabled(false);
  AllObjectInMainMenu->nizhniiBar->SetActive(true);
  // The instance goes first, and then the template it was made from is released.
  Parent2ForBigKat->DestroyChildren();
  _load.Release();
  co_await engine::Wait(kDimmingTime - kBeforeSwap);
  _isInTransition = false;
}

engine::Routine ScripOpenKatScene::HideDimmingLater() {
  co_await engine::Wait(kDimmingTime);
  AllObjectInMainMenu->CanvasZatemnenieShop->SetActive(false);
}

void ScripOpenKatScene::NewLayerCanvasBGinObject() { Parent2ForBigKat->SetLayerOfTree(engine::Layer(kCutSceneLayer)); }

}  // namespace game
