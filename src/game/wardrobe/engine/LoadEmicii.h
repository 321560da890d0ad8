#pragma once

#include "engine/scene/Component.h"

namespace game {

class InventoryScrypt;
class MyInk;

/// "Load emotions": notes the story and the face with which the wardrobe was set up.
class LoadEmicii : public engine::Component {
 public:
  static void Describe(engine::Schema<LoadEmicii>& schema);

  int LVL = 0;
  int numFace = 0;

 private:
  void OnCreate() override;

  engine::Ref<MyInk> myInk;
  engine::Ref<InventoryScrypt> inventoryScrypt;
};

}  // namespace game
