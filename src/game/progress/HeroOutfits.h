#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/core/OrderedCollections.h"
#include "game/progress/OutfitType.h"

namespace game {

/// An owned item: its position in the story's catalogue of that kind.
struct OwnedItem {
  OwnedItem() = default;
  explicit OwnedItem(int index) : IndexId(index) {}

  int IndexId = 0;

  void JsonMembers(auto& json) { json("IndexId", IndexId); }
};

using Hair = OwnedItem;
using Clothes = OwnedItem;
using Jewelry = OwnedItem;
using Accessory = OwnedItem;

struct Face : OwnedItem {
  using OwnedItem::OwnedItem;

  OrderedSet<int> Eyes;  ///< Eye colours are owned per face.

  void JsonMembers(auto& json) {
    OwnedItem::JsonMembers(json);
    json("Eyes", Eyes);
  }
};

/// The items owned in one wardrobe. Adding keeps a list free of repeats and sorted by index.
/// A pointer from a getter is null for an item not held, and good until its list next changes.
struct Wardrobe {
  std::vector<Face> Faces;
  std::vector<Hair> Hairs;
  std::vector<game::Clothes> Clothes;
  std::vector<game::Jewelry> Jewelry;
  std::vector<Accessory> Accessories;

  bool Has(OutfitType kind, int index) const;
  OwnedItem* Get(OutfitType kind, int index);
  void Add(OutfitType kind, int index);
  /// False when the item was not held.
  bool Remove(OutfitType kind, int index);
  std::vector<int> Indexes(OutfitType kind) const;

  bool HasFace(int index) const { return Has(OutfitType::FACE, index); }
  Face* GetFace(int index) { return static_cast<Face*>(Get(OutfitType::FACE, index)); }
  void AddFace(int index) { Add(OutfitType::FACE, index); }
  bool RemoveFace(int index) { return Remove(OutfitType::FACE, index); }

  bool HasHair(int index) const { return Has(OutfitType::HAIR, index); }
  Hair* GetHair(int index) { return Get(OutfitType::HAIR, index); }
  void AddHair(int index) { Add(OutfitType::HAIR, index); }
  bool RemoveHair(int index) { return Remove(OutfitType::HAIR, index); }

  bool HasClothes(int index) const { return Has(OutfitType::CLOTHES, index); }
  game::Clothes* GetClothes(int index) { return Get(OutfitType::CLOTHES, index); }
  void AddClothes(int index) { Add(OutfitType::CLOTHES, index); }
  bool RemoveClothes(int index) { return Remove(OutfitType::CLOTHES, index); }

  bool HasJewelry(int index) const { return Has(OutfitType::JEWELRY, index); }
  game::Jewelry* GetJewelry(int index) { return Get(OutfitType::JEWELRY, index); }
  void AddJewelry(int index) { Add(OutfitType::JEWELRY, index); }
  bool RemoveJewelry(int index) { return Remove(OutfitType::JEWELRY, index); }

  bool HasAccessory(int index) const { return Has(OutfitType::ACCESSORY, index); }
  Accessory* GetAccessory(int index) { return Get(OutfitType::ACCESSORY, index); }
  void AddAccessory(int index) { Add(OutfitType::ACCESSORY, index); }
  bool RemoveAccessory(int index) { return Remove(OutfitType::ACCESSORY, index); }

  void JsonMembers(auto& json) {
    json("Faces", Faces);
    json("Hairs", Hairs);
    json("Clothes", Clothes);
    json("Jewelry", Jewelry);
    json("Accessories", Accessories);
  }
};

/// Owned items by wardrobe index.
struct HeroOutfits {
  OrderedMap<int, Wardrobe> Wardrobes;

  /// Adds an empty wardrobe when the index is new.
  Wardrobe& GetWardrobe(int index) { return Wardrobes[index]; }

  void JsonMembers(auto& json) { json("Wardrobes", Wardrobes); }
};

/// What the hero wears in one wardrobe: face and eyes by index, the rest by catalogue name.
struct Outfit {
  int Face = 0;
  std::optional<std::string> FaceName;
  int Eyes = 0;
  std::optional<std::string> Hair;
  std::optional<std::string> Clothes;
  std::optional<std::string> Jewelry;
  std::optional<std::string> Accessories;

  void JsonMembers(auto& json) {
    json("Face", Face);
    json("FaceName", FaceName);
    json("Eyes", Eyes);
    json("Hair", Hair);
    json("Clothes", Clothes);
    json("Jewelry", Jewelry);
    json("Accessories", Accessories);
  }
};

/// Worn items by wardrobe index.
struct HeroOutfit {
  OrderedMap<int, Outfit> Wardrobes;

  /// Adds a default outfit when the index is new.
  Outfit& GetWardrobe(int wardrobeId) { return Wardrobes[wardrobeId]; }

  void JsonMembers(auto& json) { json("Wardrobes", Wardrobes); }
};

}  // namespace game
