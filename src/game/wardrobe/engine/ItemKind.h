#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "game/progress/OutfitType.h"
#include "game/wardrobe/engine/FigureSlot.h"

namespace engine {
class Text;
}

namespace game {

class InventoryScrypt;
struct Outfit;
struct WardrobeDescriptor;

/// Where the wardrobe keeps its state for one kind of item, so that one piece of code serves all five.
/// `kOutfitTypes` lists the kinds in the order of the tabs.
struct ItemKind {
  OutfitType type;
  int flipKey;  ///< Its key among the flippers.
  FigureLayer layer;
  std::string InventoryScrypt::* wornName;
  int InventoryScrypt::* position;
  std::optional<std::string> Outfit::* savedName;
  std::vector<int> WardrobeDescriptor::* starters;
  std::string_view numberVariable;   ///< The Ink variable of the chosen item's number.
  std::string_view addressVariable;  ///< And of its address.
  std::string_view wornCaptionKey;   ///< The text shown in place of the worn item's name.
  std::string InventoryScrypt::* wornCaption;
  /// The labels that name the shown item, on all panels.
  std::vector<engine::Ref<engine::Text> InventoryScrypt::*> captions;
};

const ItemKind& KindOf(OutfitType type);

}  // namespace game
