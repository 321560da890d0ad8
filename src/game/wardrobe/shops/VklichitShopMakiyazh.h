#pragma once

#include "game/wardrobe/shops/ShopPanel.h"

namespace game {

/// The make-up panel. It sells nothing: its arrows step through the jewellery that the wardrobe lists.
class VklichitShopMakiyazh : public ShopPanel {
 private:
  void Fill() override;
};

}  // namespace game
