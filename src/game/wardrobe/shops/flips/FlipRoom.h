#pragma once

#include "game/wardrobe/shops/flips/FlipInShopsIntializer.h"

namespace game {

/// Shows the open room shop's room at that position: its name, its price and its location. The first is always free.
void OfferRoom(MyInk& myInk, int position);

/// Changes the room behind the darkening.
class FlipRoom : public IFlipInShopInitialazer {
 public:
  using IFlipInShopInitialazer::IFlipInShopInitialazer;

  engine::Routine FlipInShop(bool right) override;
};

}  // namespace game
