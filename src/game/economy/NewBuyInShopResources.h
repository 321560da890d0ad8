#pragma once

#include "engine/scene/Component.h"

namespace game {

class NewBuyInShopResources : public engine::Component {
 public:
  void GetBrillianti();
  /// Takes, shows and stores balances that the server already has.
  void SetBalances(int emeralds, int keys);
};

}  // namespace game
