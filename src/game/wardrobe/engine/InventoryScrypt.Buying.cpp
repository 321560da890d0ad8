/*
 * Runs purchases from the dressing panels. ZapuskNuzhnogoMetoda packs the action behind the buy
 * button into Lastmethods as a pay step and a finish step, and PovtorProverkiSeti runs them in
 * that order with browsing held. BuyShownItem is the pay step: it checks that the item is still on
 * show, has the price confirmed, then records and applies the item. ZapuskLastMetod can run the
 * stored payment again.
 */
#include <utility>

#include "engine/Engine.h"
#include "engine/platform/Preferences.h"
#include "game/core/PreferenceKeys.h"
#include "game/story/controller/MyInk.h"
#include "game/wardrobe/engine/InventoryScrypt.h"
#include "game/wardrobe/engine/LookRecorder.h"
#include "game/wardrobe/engine/Purchase.h"

namespace game {
namespace {
constexpr auto kBuyDelay = 0.5s;
}

void InventoryScrypt::ZapuskNuzhnogoMetoda() {
  const std::optional<BuyAction> action = NaznachitMetodNaKnopkuKupitVibrat;
  // With no action the exchange is not reached, so no guard is left set. Otherwise the guard stays
  // set until finish clears it, whether or not the payment went through.
  if (!action || std::exchange(BuyGuard(action->kind), true)) return;
  Lastmethods = {.pay = [this, action] { return BuyShownItem(*action); },
                 .finish = [this, action](bool) { BuyGuard(action->kind) = false; }};
  PovtorProverkiSeti(kBuyDelay);
}

void InventoryScrypt::ZapuskLastMetod() {
  if (Lastmethods.pay && !IsBrowsingHeld()) PovtorProverkiSeti({});
}

engine::Routine InventoryScrypt::PovtorProverkiSeti(engine::Seconds delay) {
  // Works on a copy, because Lastmethods may be replaced during the waits below.
  const Payment payment = Lastmethods;
  ++_browsingHolds;
  co_await engine::Wait(delay);
  if (payment.waitsForFlip) co_await FinishFlip();

  bool isPaid = false;
  try {
    Story().briliant = engine::Prefs().GetInt(pref::kEmeralds);
    Story().PeredatZnacheniyaBriliantovAndKluchey();
    isPaid = co_await payment.pay();
  } catch (...) {
    engine::ReportFailure(std::current_exception(), this);
  }
  // Reached after a throw too, with isPaid still false, so browsing is released and finish runs
  // either way.
  --_browsingHolds;
  ShowBalance();
  payment.finish(isPaid);
}

bool& InventoryScrypt::BuyGuard(OutfitType kind) {
  switch (kind) {
    case OutfitType::FACE:
      return ProverkaPovtornogoNazhatiyanaKupitFace;
    case OutfitType::HAIR:
      return ProverkaPovtornogoNazhatiyanaKupitHair;
    case OutfitType::CLOTHES:
      return ProverkaPovtornogoNazhatiyanaKupitDress;
    case OutfitType::JEWELRY:
      return ProverkaPovtornogoNazhatiyanaKupitUkrasheniya;
    case OutfitType::ACCESSORY:
      return ProverkaPovtornogoNazhatiyanaKupitAccessories;
  }
  throw std::invalid_argument("not a kind of item");
}

engine::Task<bool> InventoryScrypt::BuyShownItem(BuyAction action) {
  if (!IsStillOnShow(action)) co_return false;
  const auto [panel, kind] = action;
  const engine::Ref<LookRecorder> recorder =
      panel == DressingPanel::Wardrobe ? pokupkiVGarderobe : pokupkaNaViboreVneshnosti;
  const int price = IsShownItemBought(action) ? 0 : Buttons(panel).LabelledPrice();
  // The callback refers to locals of this coroutine, which stay alive while Confirmed is awaited.
  // An item already bought goes through with price 0.
  if (!co_await Purchase::Confirmed(inkOldpricheska, price, [&] { recorder->Buy(action.kind); })) co_return false;

  Buttons(panel).Show(0);
  recorder->Apply(kind);
  const bool isListedFaceWithEyes = panel == DressingPanel::Wardrobe && kind == OutfitType::FACE && HasEyeColors();
  if (isListedFaceWithEyes) ListedFaceWithEyes().Items().MarkOwned(0);
  // A face is saved from either panel, hair only from the wardrobe, and an accessory from neither.
  if (kind == OutfitType::FACE || (panel == DressingPanel::Wardrobe && kind != OutfitType::ACCESSORY))
    Story().SaveFilejson();
  Story().GetproverkaTelefonaInGame();
  co_return true;
}

/// False once the player has turned to another tab or left: the price label is no longer this item's.
bool InventoryScrypt::IsStillOnShow(BuyAction action) const {
  const bool isLeaving =
      action.panel == DressingPanel::Wardrobe ? proverkaVihodizGarderobaBezVibora : proverkaVihodGarderob;
  return !isLeaving && NaznachitMetodNaKnopkuKupitVibrat == action;
}

bool InventoryScrypt::IsShownItemBought(BuyAction action) {
  if (action.panel == DressingPanel::AppearanceChoice) return Offered(action.kind).IsBought(Position(action.kind));
  // A face with eye colours keeps its ownership at index 0, whichever colour is shown;
  // BuyShownItem marks the same index.
  if (action.kind == OutfitType::FACE && HasEyeColors()) return ListedFaceWithEyes().Items().IsBought(0);
  return Listed(action.kind).IsBought(Position(action.kind));
}

}  // namespace game
