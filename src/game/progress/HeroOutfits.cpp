/*
 * Serves the five item lists of a wardrobe through one set of methods: `WithList` turns the kind
 * into a list, and each method runs a lambda on it. Lookups scan from the front and do not rely on
 * the order.
 */
#include "game/progress/HeroOutfits.h"

#include <algorithm>
#include <stdexcept>

namespace game {
namespace {

/// Calls `use` with the wardrobe's list of that kind.
auto WithList(auto& wardrobe, OutfitType kind, auto use) {
  switch (kind) {
    case OutfitType::FACE:
      return use(wardrobe.Faces);
    case OutfitType::HAIR:
      return use(wardrobe.Hairs);
    case OutfitType::CLOTHES:
      return use(wardrobe.Clothes);
    case OutfitType::JEWELRY:
      return use(wardrobe.Jewelry);
    case OutfitType::ACCESSORY:
      return use(wardrobe.Accessories);
  }
  // Reached when the number behind `kind` matches none of the cases.
  throw std::out_of_range("unknown item kind " + std::to_string(static_cast<int>(kind)));
}

auto* FindItem(auto& items, int index) {
  const auto found = std::ranges::find(items, index, &OwnedItem::IndexId);
  return found == items.end() ? nullptr : &*found;
}

}  // namespace

bool Wardrobe::Has(OutfitType kind, int index) const {
  return WithList(*this, kind, [&](auto& items) { return FindItem(items, index) != nullptr; });
}

OwnedItem* Wardrobe::Get(OutfitType kind, int index) {
  // The return type is spelled out because the face list would otherwise give a `Face*` and the
  // others an `OwnedItem*`, while `WithList` needs one type from all its branches.
  return WithList(*this, kind, [&](auto& items) -> OwnedItem* { return FindItem(items, index); });
}

void Wardrobe::Add(OutfitType kind, int index) {
  if (Has(kind, index)) return;
  WithList(*this, kind, [&](auto& items) {
    items.emplace_back(index);
    // Adding 3 to a list of 2 and 5 leaves 2, 3, 5.
    std::ranges::sort(items, {}, &OwnedItem::IndexId);
  });
}

bool Wardrobe::Remove(OutfitType kind, int index) {
  return WithList(*this, kind, [&](auto& items) {
    return std::erase_if(items, [&](const OwnedItem& item) { return item.IndexId == index; }) > 0;
  });
}

std::vector<int> Wardrobe::Indexes(OutfitType kind) const {
  std::vector<int> indexes;
  WithList(*this, kind, [&](auto& items) {
    for (const OwnedItem& item : items) indexes.push_back(item.IndexId);
  });
  return indexes;
}

}  // namespace game
