#pragma once

#include "engine/scene/Component.h"

namespace game {

class InventoryScrypt;

/// Sets the wardrobe up whenever its node is switched on.
class ActivirovatInventoryScrip : public engine::Component {
 public:
  static void Describe(engine::Schema<ActivirovatInventoryScrip>& schema);

 private:
  void OnEnable() override;

  engine::Ref<InventoryScrypt> inventoryScrypt;
};

}  // namespace game
