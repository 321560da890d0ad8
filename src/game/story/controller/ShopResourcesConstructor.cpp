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
/// Marks a story's own balance that the currency bar's copy would stand over. It has a `GraphicGroup`, so that it can
/// fade out and keep its place in a layout.
constexpr std::string_view kStoryWalletTag = "StoryWallet";

void CollectShownWallets(const engine::Node& node, std::vector<engine::Ref<engine::GraphicGroup>>& wallets) {
  for (const auto& child : node.ChildList()) {
    if (!child->IsActive()) continue;
    if (child->Tag() != kStoryWalletTag) {
      CollectShownWallets(*child, wallets);
    } else if (const auto group = child->Get<engine::GraphicGroup>(); group && group->alpha > 0) {
      wallets.push_back(group);
    } else if (!group) {
      engine::LogError("{} cannot step aside for the currency bar: it has no GraphicGroup", child->Path());
    }
  }
}
}  // namespace

void ShopResourcesConstructor::GetShopObject() {
  const auto& menuBar = engine::Get<NameSpaceMain>().goForShopBarFortuneWell;
  if (!menuBar) return;
  const auto bar = menuBar->Root().Get<ScriptForShopBarFortuneWell>();
  _myInk.PanelShop = bar->CanvasForEmeraldsAndKeys;
  HideShop = bar->hidePanels;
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
  HideStoryWallets();
  return true;
}

void ShopResourcesConstructor::HideStoryWallets() {
  ShowStoryWallets();
  const engine::Scene* scene = _myInk.GetNode().GetScene();
  if (!scene) return;
  CollectShownWallets(scene->Top(), _hiddenWallets);
  for (const auto& wallet : _hiddenWallets) wallet->alpha = 0;
}

void ShopResourcesConstructor::ShowStoryWallets() {
  for (const auto& wallet : std::exchange(_hiddenWallets, {})) {
    if (wallet) wallet->alpha = 1;
  }
}

bool ShopResourcesConstructor::PlaceCopy() {
  if (IsOpen()) return false;
  if (!_myInk.PanelShop) {
    engine::LogError("The currency shop cannot open: the menu bar has not been loaded");
    return false;
  }
  engine::Get<NameSpaceMain>().JsonAction = JsonAction::UpdateWithoutEmeraldsAndKeyTimer;
  _shop = engine::Instantiate(*_myInk.PanelShop)->Get<NewBuyInShopResources>();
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
