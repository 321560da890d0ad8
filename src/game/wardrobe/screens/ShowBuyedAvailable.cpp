/*
 * Applies the bought-only filter to the open in-story wardrobe. A press stores the choice, then
 * starts two routines side by side: one rebuilds the lists and redresses the figure behind a fade,
 * the other swaps the buttons. The filter value sits in the shared inventory, and the first
 * routine's handle doubles as the lock against another press.
 */
#include "game/wardrobe/screens/ShowBuyedAvailable.h"

#include "engine/Engine.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "game/story/controller/MyInk.h"
#include "game/story/view/AllAnimationForHistory.h"
#include "game/wardrobe/data/WardrobeKeys.h"
#include "game/wardrobe/engine/InventoryScrypt.h"
#include "game/wardrobe/screens/VklichitGarderobGame.h"

namespace game {
namespace {

constexpr auto kRefreshDelay = 0.2s;
constexpr auto kButtonSwapDelay = 0.8s;
constexpr auto kRestAfterSwitch = 1.15s;

}  // namespace

REGISTER_COMPONENT(ShowBuyedAvailable);

void ShowBuyedAvailable::Describe(engine::Schema<ShowBuyedAvailable>& schema) {
  using Self = ShowBuyedAvailable;
  schema.Field("inventoryScrypt", &Self::inventoryScrypt).Required();
  schema.Field("myInk", &Self::myInk).Required();
  schema.Field("vklichitGarderobGame", &Self::vklichitGarderobGame).Required();
  schema.Field("btnBuyedAvailable0", &Self::btnBuyedAvailable0).Required();
  schema.Field("btnBuyedAvailable1", &Self::btnBuyedAvailable1).Required();
  schema.Handler("ShowHideNotBuyed", &Self::ShowHideNotBuyed);
}

void ShowBuyedAvailable::ShowHideNotBuyed(int allByuedAvailable) {
  // A press during a switch is dropped, not queued. The buttons are usable again after 0.8 s, but
  // the switch takes at least 0.2 + 1.15 = 1.35 s plus fade and loading, so this check covers the
  // gap.
  if (_switching.IsRunning() || inventoryScrypt->IsBrowsingHeld()) return;
  SetButtonsUsable(false);
  inventoryScrypt->AllByuedAvailable = allByuedAvailable;
  engine::Prefs().SetInt(pref::BoughtOnlyFilter(myInk->LVL), allByuedAvailable);
  engine::Prefs().Save();

  Animate(myInk->GOrawImage, nullptr);
  Animate(inventoryScrypt->personag, nullptr);
  _switching = StartHideNotBuyed();
  ZamenaKnopkiAvailble();
}

engine::Routine ShowBuyedAvailable::StartHideNotBuyed() {
  co_await engine::Wait(kRefreshDelay);
  vklichitGarderobGame->FillLists();
  vklichitGarderobGame->OpenTab(inventoryScrypt->ChooseWardrobPanel);

  // The outfit changes only between the end of Out and the start of In, so the swap stays hidden.
  // In is not awaited; the rest below gives it time.
  co_await inventoryScrypt->Fade().Out(InventoryScrypt::FLIP_RIGHT);
  co_await vklichitGarderobGame->DressHero();
  inventoryScrypt->Fade().In();
  co_await engine::Wait(kRestAfterSwitch);
}

engine::Routine ShowBuyedAvailable::ZamenaKnopkiAvailble() {
  co_await engine::Wait(kButtonSwapDelay);
  ShowButtons();
}

void ShowBuyedAvailable::ShowButtons() {
  // Any value other than 1 counts as unfiltered.
  const bool isBoughtOnly = inventoryScrypt->AllByuedAvailable == 1;
  btnBuyedAvailable0->SetActive(isBoughtOnly);
  btnBuyedAvailable1->SetActive(!isBoughtOnly);
  SetButtonsUsable(true);
}

void ShowBuyedAvailable::SetButtonsUsable(bool isUsable) {
  for (const auto& button : {btnBuyedAvailable0, btnBuyedAvailable1})
    button->Get<engine::Button>()->SetInteractable(isUsable);
}

}  // namespace game
