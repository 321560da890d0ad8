/*
 * Dresses the hero through a chain of loaders: clothes, hair, jewellery, then accessories, the
 * last of which begins the story. The base class fixes the steps of each link, while the
 * subclasses supply the search for the worn item, any preparation and the next link. A link starts
 * its successor only after its own item has been put on, so one failure stops the rest of the
 * chain.
 */
#include "game/story/assets/OutfitLoaders.h"

#include "engine/scene/Template.h"
#include "game/core/RemoteAssetHolder.h"
#include "game/progress/Slot.h"
#include "game/story/assets/StoryAssets.h"
#include "game/story/controller/MyInk.h"
#include "game/story/view/NameMatching.h"
#include "game/wardrobe/data/AddAllInWardrobeConstructor.h"
#include "game/wardrobe/engine/InventoryScrypt.h"

namespace game {

// With nothing worn, `FindWorn` is skipped and the catalogue's entry 0 is put on. `BeforeLoad`
// runs after the search, so it sees any spelling that the search has written back.
engine::Task<bool> OutfitLoader::Load() {
  InventoryScrypt& inventory = *_myInk.inventoryScrypt;
  const std::optional<std::string> worn = inventory.WornName(_kind).empty() ? std::nullopt : FindWorn();
  BeforeLoad();
  if (!co_await inventory.Layer(_kind).Wear(worn ? *worn : inventory.Catalogued(_kind).Address(0))) co_return false;
  LoadNext();
  co_return true;
}

// Without a match the worn name is left as it was, although `Load` then shows entry 0.
std::optional<std::string> OutfitLoader::FindInCatalogue(bool (*matches)(std::string_view, std::string_view)) {
  InventoryScrypt& inventory = *_myInk.inventoryScrypt;
  const ItemList items = inventory.Catalogued(_kind);
  for (int index = 0; index < items.Count(); ++index) {
    if (!matches(inventory.WornName(_kind), items.Key(index))) continue;
    inventory.SetWorn(_kind, items.Key(index));
    return items.Address(index);
  }
  return std::nullopt;
}

// White space is ignored on both sides: a worn "Red Dress" matches an entry "RedDress" and is then
// stored as "RedDress".
std::optional<std::string> LoadDress::FindWorn() {
  _myInk.AddAllInWardrobeConstructor->GetClothes();
  return FindInCatalogue([](std::string_view worn, std::string_view entry) {
    return WithoutWhiteSpace(worn) == WithoutWhiteSpace(entry);
  });
}

void LoadDress::BeforeLoad() {
  InventoryScrypt& inventory = *_myInk.inventoryScrypt;
  engine::LogInfo("DressNow: {}", inventory.DressNow);
  inventory.DressVostanovlyaemaya = _myInk.CurrentSlot().Progress->ForcedClothesName.value_or("");
  const ItemList items = inventory.Catalogued(OutfitType::CLOTHES);
  const std::optional<int> forced = items.Find(inventory.DressVostanovlyaemaya);
  // The preload is not awaited, so the worn outfit does not wait for the forced one.
  if (forced && !inventory.DressNow.empty()) PreloadForcedOutfit(items.Address(*forced));
}

// The address is taken by value because the coroutine can outlive the caller's string. The flag is
// set only on success, and `HeldStoryAssets` uses it to decide whether this handle counts as held.
engine::Routine LoadDress::PreloadForcedOutfit(std::string address) {
  if (co_await LoadInto<engine::Template>(_myInk.remoteAssetHolder->spriteDressVostAddress, address)) {
    _myInk.inventoryScrypt->perviZapuskDressVostAddress = true;
  }
}

// Hair is found by its position `numHair`, not by name; a position outside the list gives no
// result, and `Load` falls back to entry 0.
std::optional<std::string> LoadHair::FindWorn() {
  _myInk.AddAllInWardrobeConstructor->GetHairs();
  InventoryScrypt& inventory = *_myInk.inventoryScrypt;
  const ItemList items = inventory.Listed(OutfitType::HAIR);
  if (!items.Holds(inventory.numHair)) return std::nullopt;
  // The colour kept apart may pick another variant of the worn style. A name that the list lacks stays in the save,
  // under the first item shown, until the player chooses.
  if (items.Find(inventory.WornName(OutfitType::HAIR)))
    inventory.SetWorn(OutfitType::HAIR, items.Key(inventory.numHair));
  return items.Address(inventory.numHair);
}

std::optional<std::string> LoadDecoration::FindWorn() {
  _myInk.AddAllInWardrobeConstructor->GetJewelry();
  return FindInCatalogue(NamesEntry);
}

void LoadDecoration::BeforeLoad() {
  const bool isDeclared = Vars().Has(InkVar::kJewelleryAddress);
  engine::LogInfo("FileNameDecoration: {}", isDeclared ? Vars().Text(InkVar::kJewelleryAddress) : "");
}

std::optional<std::string> LoadAccessories::FindWorn() {
  _myInk.AddAllInWardrobeConstructor->GetAccessories();
  return FindInCatalogue(NamesEntry);
}

void LoadAccessories::BeforeLoad() {
  InventoryScrypt& inventory = *_myInk.inventoryScrypt;
  // With no accessory worn, the name is set to that of entry 0, the same entry whose address
  // `Load` falls back to.
  if (inventory.AccessoriesNow.empty()) inventory.AccessoriesNow = inventory.Catalogued(OutfitType::ACCESSORY).Key(0);
}

void LoadAccessories::LoadNext() { _myInk.NachatHistory(); }

}  // namespace game
