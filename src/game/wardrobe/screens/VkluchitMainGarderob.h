#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/progress/OutfitType.h"

namespace engine {
class Text;
}

namespace game {

class ChooseEyesInViborVneshnosti;
class HideGarferobShop;
class IL10nService;
class InventoryScrypt;
class MyInk;

/// Prepares the appearance choice each time it is switched on ("vkluchit"): the first item of each kind on the hero,
/// the counts, the captions and the first tab. Browsing, buying and leaving are `InventoryScrypt`'s.
class VkluchitMainGarderob : public engine::Component {
 public:
  static void Describe(engine::Schema<VkluchitMainGarderob>& schema);

 protected:
  void OnEnable() override;

 private:
  engine::Routine zagruzitVseVMainGarderob();  ///< Fills the panel.

  void SelectFirstItems();
  void PreviewItems();
  engine::Task<> PreviewOutfit();
  engine::Task<bool> PreviewFirst(OutfitType kind);
  void ShowCounts();
  void ShowCaptions();
  void OpenFirstTab();

  bool HasEyeColors() const;
  bool OffersAccessories() const;

  engine::Inject<IL10nService> _l10nService;
  engine::Ref<MyInk> inkScript;
  engine::Ref<InventoryScrypt> inventoryScrypt;
  engine::Ref<ChooseEyesInViborVneshnosti> chooseEyesInViborVneshnosti;
  engine::Ref<HideGarferobShop> showGarderobGarderobGame;  ///< The panel's slide.
  /// How many ("kolichestvo") of each kind are on offer.
  engine::Ref<engine::Text> KolichestvoFace, KolichestvoHair, KolichestvoDress, KolichestvoAccessories;
};

}  // namespace game
