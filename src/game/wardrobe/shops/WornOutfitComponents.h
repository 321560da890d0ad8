#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace engine {
class Button;
}

namespace game {

class InventoryScrypt;
class MyInk;

/// "Choice of clothes from the shop": when switched on, puts on the outfit that the slot says was chosen in the shop
/// that the script names, gives the wardrobe button back and switches itself off. Only migrated saves hold such
/// choices.
class ViborOdejdiIzMagazina : public engine::Component {
 public:
  static void Describe(engine::Schema<ViborOdejdiIzMagazina>& schema);

 private:
  void OnEnable() override { PutOnChosenOutfit(); }
  engine::Task<> PutOnChosenOutfit();
  /// Its position in the wardrobe's list. Logs why there is none.
  std::optional<int> FindChosenOutfit() const;

  engine::Ref<InventoryScrypt> inventoryScrypt;
  engine::Ref<MyInk> inkScript;
  engine::Ref<engine::Node> etotObject;  ///< Its own node.
};

/// "Saving of clothes": a sign that the outfit is taken, which hides itself a moment after it is shown.
class SohraneneieOdejdi : public engine::Component {
 public:
  static void Describe(engine::Schema<SohraneneieOdejdi>& schema);

 private:
  void OnEnable() override { HideSoon(); }
  engine::Routine HideSoon();

  engine::Ref<engine::Node> thisObject;
};

/// Whenever a wardrobe button is shown, enables or disables it by the script's outfit lock.
class BtnGarderobActive : public engine::Component {
 public:
  static void Describe(engine::Schema<BtnGarderobActive>& schema);

 private:
  void OnEnable() override;

  engine::Ref<engine::Button> Btn;
  engine::Ref<MyInk> inkScript;
};

}  // namespace game
