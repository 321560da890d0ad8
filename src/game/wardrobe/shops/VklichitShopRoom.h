#pragma once

#include "game/wardrobe/shops/ShopPanel.h"

namespace game {

/// The shop of the hero's rooms. A room is one of the chapter's locations, and is shown by going there.
class VklichitShopRoom : public ShopPanel {
 private:
  void Fill() override;
  void SendSpeakerOut();
  void SlideIn() override;
  engine::Routine ActivePanelRoom();
};

}  // namespace game
