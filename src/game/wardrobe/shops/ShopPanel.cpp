/*
 * Holds what the shops share: opening, captions, arrows and showing an item on the hero. Enabling
 * the panel starts FillSoon and the slide-in; after a short wait FillSoon calls the derived shop's
 * ReadShopNumber and then its Fill. A failure in either is reported, and the story resumes without
 * the shop.
 */
#include "game/wardrobe/shops/ShopPanel.h"

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "game/core/IL10nService.h"
#include "game/story/controller/MyInk.h"
#include "game/wardrobe/engine/HideGarferobShop.h"
#include "game/wardrobe/engine/InventoryScrypt.h"

namespace game {
namespace {
constexpr auto kFillDelay = 0.01s;
}

void ShopPanel::Describe(engine::Schema<ShopPanel>& schema) {
  schema.Field("inkScript", &ShopPanel::inkScript).Required();
  schema.Field("inventoryScrypt", &ShopPanel::inventoryScrypt).Required();
  schema.Field("showGarderobGarderobGame", &ShopPanel::showGarderobGarderobGame).Required();
  schema.Field("NameShop", &ShopPanel::NameShop);
  schema.Field("NameButtonShop", &ShopPanel::NameButtonShop);
  schema.Field("NameButtonShopFreePrice", &ShopPanel::NameButtonShopFreePrice);
}

// FillSoon is not awaited, so the panel starts to slide in without waiting for its contents.
void ShopPanel::OnEnable() {
  FillSoon();
  SlideIn();
}

engine::Routine ShopPanel::FillSoon() {
  co_await engine::Wait(kFillDelay);
  SetShown(inkScript->parentAccesuar, false);
  inventoryScrypt->ShowBalance();
  try {
    // Comes first because Fill relies on the number read here.
    ReadShopNumber();
    Fill();
  } catch (...) {
    // Taking an item is the only way out, so a shop that the catalogue lacks would hold the story for good.
    engine::ReportFailure(std::current_exception(), this);
    inventoryScrypt->UnlockMenu();
    inventoryScrypt->ResumeStory();
    GetNode().SetActive(false);
  }
}

void ShopPanel::SlideIn() { showGarderobGarderobGame->Enter(); }

// The set holds positions, not prices or addresses. Prices 30, 50, 20 with positions 1 and 7 owned
// become 30, 0, 20; position 7 is beyond the list and has no effect.
void ShopPanel::WaivePrices(std::vector<int>& prices, const OrderedSet<int>& owned) {
  for (int position = 0; position < std::ssize(prices); ++position) {
    if (owned.contains(position)) prices[position] = 0;
  }
}

// Clears the shop's exit guard for the new visit; the arrows need at least two items.
void ShopPanel::Arm(int shop, int itemCount) const {
  inventoryScrypt->ExitGuard(shop) = false;
  inventoryScrypt->Controls(shop).arrows.Show(itemCount > 1);
}

Lang ShopPanel::Language() const { return _l10nService->CurrentLang(); }

// An empty authored text falls back to the message under usualKey, so a shop without its own
// caption still gets the common one.
std::string ShopPanel::TextOf(const ShopCaption& caption) const {
  const std::string& authored = Language() == Lang::RU ? caption.russian : caption.english;
  return authored.empty() ? _l10nService->Message(caption.usualKey) : authored;
}

void ShopPanel::ShowTitle(const std::string& title) const { SetCaption(NameShop, title); }

void ShopPanel::ShowButtonCaption(const std::string& caption) const {
  SetCaption(NameButtonShop, caption);
  SetCaption(NameButtonShopFreePrice, caption);
}

// The address is taken by value because a reference could dangle while the coroutine is suspended.
// The hero is brought up for dressing only if the layer's Show yields true.
engine::Task<> ShopPanel::ShowOnHero(OutfitType kind, std::string address) {
  if (co_await inventoryScrypt->Layer(kind).Show(std::move(address))) inkScript->ShowHeroForDressing();
}

}  // namespace game
