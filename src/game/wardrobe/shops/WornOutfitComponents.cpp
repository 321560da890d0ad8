/*
 * Holds three small scene components around the worn outfit, each started by its node being
 * enabled. One puts on the outfit recorded for the script's shop and then releases the wardrobe,
 * one hides a notice after a tenth of a second, and one sets the wardrobe button by the outfit
 * lock.
 */
#include "game/wardrobe/shops/WornOutfitComponents.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "game/progress/Slot.h"
#include "game/story/controller/MyInk.h"
#include "game/wardrobe/engine/InventoryScrypt.h"

namespace game {
namespace {
constexpr auto kNoticeTime = 0.1s;
}

REGISTER_COMPONENT(ViborOdejdiIzMagazina);
REGISTER_COMPONENT(SohraneneieOdejdi);
REGISTER_COMPONENT(BtnGarderobActive);

void ViborOdejdiIzMagazina::Describe(engine::Schema<ViborOdejdiIzMagazina>& schema) {
  schema.Field("inventoryScrypt", &ViborOdejdiIzMagazina::inventoryScrypt).Required();
  schema.Field("inkScript", &ViborOdejdiIzMagazina::inkScript).Required();
  schema.Field("etotObject", &ViborOdejdiIzMagazina::etotObject).Required();
}

engine::Task<> ViborOdejdiIzMagazina::PutOnChosenOutfit() {
  constexpr auto kKind = OutfitType::CLOTHES;
  if (const auto position = FindChosenOutfit()) {
    // Copied before the wait, so that the key recorded as worn is the one looked up here.
    const std::string name = inventoryScrypt->Listed(kKind).Key(*position);
    if (co_await inventoryScrypt->Layer(kKind).Wear(inventoryScrypt->Listed(kKind).Address(*position))) {
      // Recorded only after Wear has succeeded, so a failed load leaves the worn item and NumDress
      // as they were.
      inventoryScrypt->SetWorn(kKind, name);
      inventoryScrypt->NumDress = *position;
    }
  }

  // Runs even when no outfit was found or loaded; otherwise the player would be left with the
  // wardrobe button disabled.
  inkScript->BtnGarderobActive->SetInteractable(true);
  inkScript->otkluchitGarderob = false;
  inkScript->ShowWardrobeIcon(true);
  inkScript->Vars().Set(InkVar::kKeepLockedOutfit, "0");
  etotObject->SetActive(false);
}

std::optional<int> ViborOdejdiIzMagazina::FindChosenOutfit() const {
  const int shop = inkScript->Vars().Int(InkVar::kOutfitShopNumber);
  const auto& choices = inkScript->CurrentSlot().Progress->SelectedClothes;
  // A shop without a recorded choice and a choice that the wardrobe does not list end alike: no
  // position, and one log line with the shop number.
  const auto position =
      choices.contains(shop) ? inventoryScrypt->Listed(OutfitType::CLOTHES).FindLast(choices.at(shop)) : std::nullopt;
  if (!position) engine::LogError("ViborOdejdiIzMagazina. Not exists shopId={}", shop);
  return position;
}

void SohraneneieOdejdi::Describe(engine::Schema<SohraneneieOdejdi>& schema) {
  schema.Field("thisObject", &SohraneneieOdejdi::thisObject).Required();
}

engine::Routine SohraneneieOdejdi::HideSoon() {
  co_await engine::Wait(kNoticeTime);
  thisObject->SetActive(false);
}

void BtnGarderobActive::Describe(engine::Schema<BtnGarderobActive>& schema) {
  schema.Field("Btn", &BtnGarderobActive::Btn).Required();
  schema.Field("inkScript", &BtnGarderobActive::inkScript).Required();
}

void BtnGarderobActive::OnEnable() {
  // Without a story there is no lock to ask about, and the button keeps its state. The same holds
  // for a lock that is neither 0 nor 1.
  if (!inkScript->story) return;
  if (inkScript->Vars().Is(InkVar::kOutfitLock, 0)) Btn->SetInteractable(true);
  if (inkScript->Vars().Is(InkVar::kOutfitLock, 1)) Btn->SetInteractable(false);
}

}  // namespace game
