#pragma once

#include "game/wardrobe/shops/ShopPanel.h"

namespace game {

/// Presents a gift ("predmet": item), or several to choose from, over the location alone.
class VklichitShopPredmety : public ShopPanel {
 private:
  void ReadShopNumber() override;
  void Fill() override;
  engine::Task<> ShowOverLocation(std::string address);
};

}  // namespace game
