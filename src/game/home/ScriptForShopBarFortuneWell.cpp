/*
 * Places the menu bar in a scene, switches its canvases and shows the network window. Place
 * adjusts the loaded original and then copies it; Live finds that copy by name for other scripts.
 * The network window holds one retry action, which onClickRepeat runs after the window has faded.
 */
#include "game/home/ScriptForShopBarFortuneWell.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "game/core/Panels.h"
#include "game/economy/NewBuyInShopResources.h"
#include "game/economy/ads/NewReklamaScript.h"
#include "game/home/NameSpaceMain.h"
#include "game/home/ScriptForDownBar.h"

namespace game {

using Self = ScriptForShopBarFortuneWell;

namespace {
// Must equal the name that the copy made in Place receives, or Live finds nothing.
constexpr const char* kCopyName = "GOForShopBarFortuneWell(Clone)";
constexpr auto kPanelFade = 0.4s;
}  // namespace

REGISTER_COMPONENT(ScriptForShopBarFortuneWell);

// Fields marked Required are used below without a null check.
void Self::Describe(engine::Schema<Self>& schema) {
  schema.Field("CanvasNizhniiBar", &Self::CanvasNizhniiBar).Required();
  schema.Field("CanvasForEmeraldsAndKeys", &Self::CanvasForEmeraldsAndKeys).Required();
  schema.Field("CanvasForAddsAndFortuneWell", &Self::CanvasForAddsAndFortuneWell).Required();
  schema.Field("CanvasNetworkError", &Self::CanvasNetworkError).Required();
  schema.Field("btnRepeat", &Self::btnRepeat);
  schema.Field("scriptForDownBar", &Self::scriptForDownBar).Required();
  schema.Field("newBuyInShopResources", &Self::newBuyInShopResources).Required();
  schema.Field("newReklamaScript", &Self::newReklamaScript).Required();
  schema.Field("showPanels", &Self::showPanels).Required();
  schema.Field("hidePanels", &Self::hidePanels).Required();
  schema.Handler("ShowCanvasNizhniiBar", &Self::ShowCanvasNizhniiBar);
  schema.Handler("HideCanvasNizhniiBar", &Self::HideCanvasNizhniiBar);
  schema.Handler("ShowCanvasForEmeraldsAndKeys", &Self::ShowCanvasForEmeraldsAndKeys);
  schema.Handler("HideCanvasForEmeraldsAndKeys", &Self::HideCanvasForEmeraldsAndKeys);
  schema.Handler("ShowCanvasForAddsAndFortuneWell", &Self::ShowCanvasForAddsAndFortuneWell);
  schema.Handler("HideCanvasForAddsAndFortuneWell", &Self::HideCanvasForAddsAndFortuneWell);
  schema.Handler("showNizhniiBarAndShop", &Self::showNizhniiBarAndShop);
  schema.Handler("hideNizhniiBarAndShop", &Self::hideNizhniiBarAndShop);
  schema.Handler("showAll", &Self::showAll);
  schema.Handler("hideAll", &Self::hideAll);
  schema.Handler("onClickRepeat", &Self::onClickRepeat);
  schema.Handler("closeCanvasNetworkError", &Self::closeCanvasNetworkError);
}

// The original is set up before copying so that the copy starts with the right canvases and its
// bottom bar finds startBtn in OnEnable. The original keeps these values, so each call sets all
// four and nothing carries over from the previous scene. Throws if the original has not been
// loaded.
engine::Ref<Self> Self::Place(const MenuBarLayout& layout) {
  const auto& original = engine::Get<NameSpaceMain>().goForShopBarFortuneWell;
  if (!original) throw std::logic_error("the menu bar has not been loaded");
  const auto bar = original->Root().Get<Self>();
  bar->CanvasNizhniiBar->SetActive(layout.hasBottomBar);
  bar->CanvasForEmeraldsAndKeys->SetActive(true);
  bar->CanvasForAddsAndFortuneWell->SetActive(layout.hasAdvertsAndWheel);
  bar->scriptForDownBar->startBtn = layout.selectedButton;
  return engine::Instantiate(original)->Get<Self>();
}

// Searches the scene anew on each call and returns null when it has no bar, so callers must check.
engine::Ref<Self> Self::Live() {
  const auto copy = engine::FindNode(kCopyName);
  return copy ? copy->Get<Self>() : nullptr;
}

void Self::ShowCanvasNizhniiBar() const { CanvasNizhniiBar->SetActive(true); }
void Self::HideCanvasNizhniiBar() const { CanvasNizhniiBar->SetActive(false); }
void Self::ShowCanvasForEmeraldsAndKeys() const { CanvasForEmeraldsAndKeys->SetActive(true); }
void Self::HideCanvasForEmeraldsAndKeys() const { CanvasForEmeraldsAndKeys->SetActive(false); }
void Self::ShowCanvasForAddsAndFortuneWell() const { CanvasForAddsAndFortuneWell->SetActive(true); }
void Self::HideCanvasForAddsAndFortuneWell() const { CanvasForAddsAndFortuneWell->SetActive(false); }

// Leaves the adverts and wheel canvas as it is.
void Self::showNizhniiBarAndShop() const {
  ShowCanvasNizhniiBar();
  ShowCanvasForEmeraldsAndKeys();
}

void Self::hideNizhniiBarAndShop() const {
  HideCanvasNizhniiBar();
  HideCanvasForEmeraldsAndKeys();
}

void Self::showAll() const {
  showNizhniiBarAndShop();
  ShowCanvasForAddsAndFortuneWell();
}

// Does not touch the network window, which has its own way to close.
void Self::hideAll() const {
  hideNizhniiBarAndShop();
  HideCanvasForAddsAndFortuneWell();
}

// Keeps the stored action, so the repeat button runs the one set last.
void Self::ShowNetworkError() const { ShowPanel(CanvasNetworkError, showPanels); }

void Self::ShowNetworkError(std::function<void()> retry) {
  // Stored before the window appears, replacing the earlier action.
  Lastmethods = std::move(retry);
  ShowNetworkError();
}

engine::Routine Self::onClickRepeat() {
  // A second tap while the window fades must not send the request twice.
  if (_closing.IsRunning()) co_return;
  co_await closeCanvasNetworkError();
  // Calls a copy, because a retry that fails may store a new action in Lastmethods while this one
  // is still running. With no action stored, the button just closes the window.
  if (const auto retry = Lastmethods) retry();
}

engine::Routine Self::closeCanvasNetworkError() {
  // Keeps the running fade where onClickRepeat can see it, so a repeat tap is also ignored while
  // the window is closing for another reason.
  _closing = HidePanel(CanvasNetworkError, hidePanels, kPanelFade);
  return _closing;
}

}  // namespace game
