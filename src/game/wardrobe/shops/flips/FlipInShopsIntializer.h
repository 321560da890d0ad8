#pragma once

#include <map>
#include <memory>

#include "game/story/controller/ScenePart.h"

namespace game {

class IL10nService;
class InventoryScrypt;

/// Moves one kind of shop to its next or previous item, in a ring. It changes nothing in the script or the progress.
class IFlipInShopInitialazer : public ScenePart {
 public:
  using ScenePart::ScenePart;
  virtual ~IFlipInShopInitialazer() = default;

  virtual engine::Routine FlipInShop(bool right) = 0;

 protected:
  InventoryScrypt& Inventory() const;

  engine::Inject<IL10nService> _l10nService;
};

/// The shops' flippers, by the keys that `InventoryScrypt` names.
class FlipInShopsIntializer {
 public:
  explicit FlipInShopsIntializer(MyInk& myInk);

  /// Throws when no shop has that key.
  void Flip(int whatShop, bool right);

 private:
  std::map<int, std::unique_ptr<IFlipInShopInitialazer>> _flipInShops;
};

}  // namespace game
