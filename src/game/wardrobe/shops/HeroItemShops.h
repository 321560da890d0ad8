#pragma once

#include <string_view>

#include "game/wardrobe/data/ItemList.h"
#include "game/wardrobe/shops/ShopPanel.h"

namespace game {

/// A shop of one kind of the hero's items. It marks what the player owns, and opens with its first item on the hero.
class HeroItemShop : public ShopPanel {
 protected:
  struct Captions {
    ShopCaption title, button;
  };

  HeroItemShop(OutfitType kind, std::string_view numberVariable) : _kind(kind), _numberVariable(numberVariable) {}

  void ReadShopNumber() override;
  void Fill() override;
  virtual Captions CaptionsOfShop(int number) const = 0;
  /// The position of the item to open with.
  virtual int ChooseFirstItem() { return 0; }
  /// Whether the price label of the item that the shop opens with can be seen.
  virtual bool ShowsPriceOf(const ItemList& /*offers*/, int /*position*/) const { return true; }

 private:
  OutfitType _kind;
  std::string_view _numberVariable;
};

/// The outfit shop.
class VkluchitShopDress : public HeroItemShop {
 public:
  VkluchitShopDress();

 private:
  void Fill() override;
  Captions CaptionsOfShop(int number) const override;
  bool ShowsPriceOf(const ItemList& offers, int position) const override;
};

/// The hair shop. Where hair comes in colours, the arrows change the style and a row of buttons the colour.
class VklichitShopHair : public HeroItemShop {
 public:
  VklichitShopHair();

 private:
  void Fill() override;
  Captions CaptionsOfShop(int number) const override;
  int ChooseFirstItem() override;
  bool ShowsPriceOf(const ItemList& offers, int position) const override;
};

/// The jewellery shop.
class VklichitShopUkrasheniya : public HeroItemShop {
 public:
  VklichitShopUkrasheniya();

 private:
  void Fill() override;
  Captions CaptionsOfShop(int number) const override;
};

class VklichitShopAccessories : public HeroItemShop {
 public:
  VklichitShopAccessories();

 private:
  Captions CaptionsOfShop(int number) const override;
};

/// The shop of faces in a story without eye colours.
class VklichitShopVneshnostPlayer : public HeroItemShop {
 public:
  VklichitShopVneshnostPlayer();

 private:
  Captions CaptionsOfShop(int number) const override;
  bool ShowsPriceOf(const ItemList& offers, int position) const override;
};

}  // namespace game
