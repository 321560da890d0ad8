/*
 * Opens a copy of the menu's currency bar over the story, one at a time, in two ways. The story's
 * own emerald and key shops place a copy that starts transparent, fade the balances under it and
 * tell the panels to destroy the copy; the settings screen places one without any of that.
 * `GetShopObject` has to find the bar first, since each opening is made from `PanelShop`.
 * `ShowWhatWasUnderIt` undoes the fading and must be called from outside after closing.
 */
#include "game/story/controller/ShopResourcesConstructor.h"

#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/core/Panels.h"
#include "game/economy/NewBuyInShopResources.h"
#include "game/economy/NewHidegroupImage.h"
#include "game/economy/PhpNewEveryDayNagrada.h"
#include "game/home/NameSpaceMain.h"
#include "game/home/ScriptForShopBarFortuneWell.h"
#include "game/story/controller/MyInk.h"

namespace game {
namespace {
constexpr float kFadeInSpeed = 0.5f;
/// Marks what the currency bar's copy would stand over: the story's own balances and the titles beside them. Each has a
/// `GraphicGroup`, so that it can fade out and keep its place in a layout.
constexpr std::string_view kUnderBarTag = "UnderCurrencyBar";

// Goes down the tree and stops at a marked node, whose children are not searched. Inactive
// branches are passed over whole. A marked group already at alpha 0 is left out without an error,
// so it is not brought back later.
void CollectShownUnderBar(const engine::Node& node, std::vector<ShopResourcesConstructor::Faded>& found) {
  for (const auto& child : node.ChildList()) {
    if (!child->IsActive()) continue;
    if (child->Tag() != kUnderBarTag) {
      CollectShownUnderBar(*child, found);
    } else if (const auto group = child->Get<engine::GraphicGroup>(); group && group->alpha > 0) {
      found.push_back({group, group->alpha});
    } else if (!group) {
      engine::LogError("{} cannot fade under the currency bar: it has no GraphicGroup", child->Path());
    }
  }
}
}  // namespace

void ShopResourcesConstructor::GetShopObject() {
  // Without the menu bar `PanelShop` keeps its value, and a null one makes `PlaceCopy` refuse with
  // an error.
  const auto& menuBar = engine::Get<NameSpaceMain>().goForShopBarFortuneWell;
  if (!menuBar) return;
  const auto bar = menuBar->Root().Get<ScriptForShopBarFortuneWell>();
  _myInk.PanelShop = bar->CanvasForEmeraldsAndKeys;
  HideShop = bar->hidePanels;
  // Switched off on the source panel itself, so the copies made from it start with it off until
  // `ExitToMainMenu` switches it on again.
  EnableDailyReward(false);
}

void ShopResourcesConstructor::ExitToMainMenu() const { EnableDailyReward(true); }

void ShopResourcesConstructor::EnableDailyReward(bool enabled) const {
  if (!_myInk.PanelShop) return;
  if (const auto dailyReward = _myInk.PanelShop->Get<PhpNewEveryDayNagrada>()) dailyReward->SetEnabled(enabled);
}

bool ShopResourcesConstructor::OpenEmeraldShopWithDestroyOnSwipe() {
  if (!OpenUntilSwiped()) return false;
  _shop->ShowEmeraldSection();
  return true;
}

bool ShopResourcesConstructor::OpenKeysShopWithDestroyOnSwipe() {
  if (!OpenUntilSwiped()) return false;
  _shop->ShowKeySection();
  return true;
}

void ShopResourcesConstructor::OpenShopInSettings() {
  if (PlaceCopy()) InitHideGroupPanels(/*destroysCopy=*/false);
}

void ShopResourcesConstructor::hideAnimation() const {
  if (_shop) Animate(_shop->GetNode(), HideShop);
}

void ShopResourcesConstructor::DestroyShop() const {
  if (_shop) _shop->startDestroyThis();
}

bool ShopResourcesConstructor::OpenUntilSwiped() {
  if (!PlaceCopy()) return false;
  _shop->GetNode().Get<engine::GraphicGroup>()->alpha = 0;
  _shop->GetNode().Get<engine::Animator>()->SetSpeed(kFadeInSpeed);
  InitHideGroupPanels(/*destroysCopy=*/true);
  // Comes after `PlaceCopy` has succeeded, so a refused opening leaves the story's balances
  // visible.
  FadeWhatIsUnderIt();
  return true;
}

void ShopResourcesConstructor::FadeWhatIsUnderIt() {
  // Restores before collecting, because the collector skips groups at alpha 0. A title at 0.8 that
  // is still faded goes back to 0.8 and is recorded as 0.8 again, instead of dropping out of the
  // list and staying hidden.
  ShowWhatWasUnderIt();
  const engine::Scene* scene = _myInk.GetNode().GetScene();
  if (!scene) return;
  CollectShownUnderBar(scene->Top(), _fadedUnderIt);
  for (const auto& faded : _fadedUnderIt) faded.group->alpha = 0;
}

void ShopResourcesConstructor::ShowWhatWasUnderIt() {
  // The exchange empties the list first, so a second call changes nothing. A group may have gone
  // with its node in the meantime, hence the check.
  for (const auto& [group, alpha] : std::exchange(_fadedUnderIt, {})) {
    if (group) group->alpha = alpha;
  }
}

bool ShopResourcesConstructor::PlaceCopy() {
  if (IsOpen()) return false;
  if (!_myInk.PanelShop) {
    engine::LogError("The currency shop cannot open: the menu bar has not been loaded");
    return false;
  }
  // Set before the copy is made, so that whatever runs while it comes up already finds this value.
  engine::Get<NameSpaceMain>().JsonAction = JsonAction::UpdateWithoutEmeraldsAndKeyTimer;
  _shop = engine::Instantiate(*_myInk.PanelShop)->Get<NewBuyInShopResources>();
  // From here the controller's balance texts are those of the copy.
  _myInk.textBrilianShop = _shop->valueEmeralds;
  _myInk.textKeyShop = _shop->valueKeys;
  return true;
}

void ShopResourcesConstructor::InitHideGroupPanels(bool destroysCopy) const {
  for (const auto& panel : {_shop->emeraldPanel, _shop->keyPanel}) {
    panel->myInk = _myInk;
    panel->isDestroy = destroysCopy;
    if (destroysCopy) panel->parentThisObject = _shop->GetNode();
  }
}

}  // namespace game
