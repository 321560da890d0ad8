#pragma once

#include "game/wardrobe/shops/ShopPanel.h"

namespace game {

/// The shop of one character's looks ("vibor": choice).
class VkluchitShopViborNPC : public ShopPanel {
 private:
  void ReadShopNumber() override;
  void Fill() override;
  engine::Task<> ShowAlone(std::string address);
};

}  // namespace game
