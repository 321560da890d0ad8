#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "game/progress/OutfitType.h"

namespace engine {
class Text;
}

namespace game {

class ChooseEyesInWardrobe;
class HideGarferobShop;
class IL10nService;
class InventoryScrypt;
class MyInk;
class ProgressService;
class ShowBuyedAvailable;

/// "Switch the wardrobe on": prepares the in-story wardrobe's panel each time it is shown.
class VklichitGarderobGame : public engine::Component {
 public:
  static void Describe(engine::Schema<VklichitGarderobGame>& schema);

  /// Rebuilds the lists under the current filter, and shows their counts and the worn items' captions.
  void FillLists();
  virtual void OpenTab(int tab);
  /// Puts the items at the current positions on the hero. Ends when the outfit has loaded or failed to.
  engine::Task<> DressHero();
  /// Shows the button of each character of whom the player owns a look.
  void StartShowBtnForNpcInWarderob();

  engine::Ref<ShowBuyedAvailable> showBuyedAvailable;
  std::vector<engine::Ref<engine::Node>> BtnForNpcInWardrob;  ///< By the character's number.

 protected:
  void OnEnable() override;
  virtual int FaceCount() const;
  virtual void DressFace();

  engine::Ref<InventoryScrypt> inventoryScrypt;
  engine::Ref<MyInk> InkScript;

 private:
  engine::Routine Vkluchit();
  int HairCount() const;
  engine::Task<> ShowListed(OutfitType kind);
  void ShowAccessoriesCaption();
  bool CanShowWardrobeNpcButton(int character) const;

  engine::Inject<IL10nService> _l10nService;
  engine::Inject<ProgressService> _progressService;
  engine::Ref<HideGarferobShop> showGarderobGarderobGame;
  /// The tabs' counts.
  engine::Ref<engine::Text> KolichestvoFace, KolichestvoHair, KolichestvoDress, KolichestvoUkrasheniya,
      KolichestvoAccessories;
};

/// The same for a hero with eye colours.
class VklichitGarderobGameEyes : public VklichitGarderobGame {
 public:
  static void Describe(engine::Schema<VklichitGarderobGameEyes>& schema);

  void OpenTab(int tab) override;

 private:
  int FaceCount() const override;
  void DressFace() override;

  engine::Ref<ChooseEyesInWardrobe> chooseEyesInWardrobe;
};

}  // namespace game
