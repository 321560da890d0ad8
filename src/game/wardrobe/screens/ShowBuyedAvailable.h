#pragma once

#include "engine/scene/Node.h"

namespace game {

class InventoryScrypt;
class MyInk;
class VklichitGarderobGame;

/// Switches the in-story wardrobe between everything available and only what is bought. Each story remembers it.
class ShowBuyedAvailable : public engine::Component {
 public:
  static void Describe(engine::Schema<ShowBuyedAvailable>& schema);

  /// 1 lists only what is bought.
  void ShowHideNotBuyed(int allByuedAvailable);
  /// Shows the button that leads away from the current filter.
  void ShowButtons();

  engine::Ref<engine::Node> btnBuyedAvailable0;  ///< Back to everything.
  engine::Ref<engine::Node> btnBuyedAvailable1;  ///< To the bought items.

 private:
  void SetButtonsUsable(bool isUsable);
  engine::Routine StartHideNotBuyed();
  engine::Routine ZamenaKnopkiAvailble();

  engine::Ref<InventoryScrypt> inventoryScrypt;
  engine::Ref<MyInk> myInk;
  engine::Ref<VklichitGarderobGame> vklichitGarderobGame;
  engine::Routine _switching;
};

}  // namespace game
