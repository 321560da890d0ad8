#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/core/Lang.h"
#include "game/core/OrderedCollections.h"
#include "game/progress/OutfitType.h"

namespace engine {
class Text;
}

namespace game {

class HideGarferobShop;
class IL10nService;
class InventoryScrypt;
class MyInk;
class ProgressService;

/// A title or button caption as a catalogue has it, and the string key that stands in when that is empty.
struct ShopCaption {
  const std::string& english;
  const std::string& russian;
  const char* usualKey;
};

/// What every shop does when its node is switched on: it slides in, and fills itself a moment later. Browsing, paying
/// and closing are `InventoryScrypt`'s, to which the scene binds the buttons. The names of the panels begin with
/// "Vkluchit" or "Vklichit": switch on.
class ShopPanel : public engine::Component {
 public:
  static void Describe(engine::Schema<ShopPanel>& schema);

 protected:
  static constexpr const char* kSelectKey = "DressingSelect";

  void OnEnable() override;

  /// Takes from the script which shop of its kind this is.
  virtual void ReadShopNumber() {}
  virtual void Fill() {}
  virtual void SlideIn();

  /// For shops whose items have no bought flag: sets the price at each owned position to 0.
  static void WaivePrices(std::vector<int>& prices, const OrderedSet<int>& owned);
  /// Frees the exit of the shop with that key, and shows its arrows if there is anything to browse.
  void Arm(int shop, int itemCount) const;
  Lang Language() const;
  std::string TextOf(const ShopCaption& caption) const;
  void ShowTitle(const std::string& title) const;
  void ShowButtonCaption(const std::string& caption) const;
  /// Puts an item on the hero, who appears once it is there.
  engine::Task<> ShowOnHero(OutfitType kind, std::string address);

  engine::Ref<MyInk> inkScript;
  engine::Ref<InventoryScrypt> inventoryScrypt;
  engine::Inject<IL10nService> _l10nService;
  engine::Inject<ProgressService> _progressService;

 private:
  engine::Routine FillSoon();

  engine::Ref<HideGarferobShop> showGarderobGarderobGame;  ///< The slide.
  engine::Ref<engine::Text> NameShop;                      ///< The title.
  engine::Ref<engine::Text> NameButtonShop;                ///< The paid button's caption.
  engine::Ref<engine::Text> NameButtonShopFreePrice;       ///< The free button's.
};

}  // namespace game
