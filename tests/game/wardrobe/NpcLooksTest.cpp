/*
 * Checks which looks are listed for a character, and in what order, from small shops, a roulette
 * prize and the purchases in a story's progress. The helpers reduce a list to its file addresses,
 * so one comparison covers choice, order and repeats.
 */
#include "game/wardrobe/screens/NpcLooks.h"

#include <gtest/gtest.h>

#include "game/progress/StoryData.h"
#include "game/wardrobe/data/ShopCatalogue.h"

namespace game {
namespace {

PokupkaVneshnostNPC Shop(const Texts& addresses, const Numbers& prices) {
  PokupkaVneshnostNPC shop;
  shop.SpriteVneshnost = shop.nameVneshnostEng = shop.nameVneshnostRu = addresses;
  shop.CenaVneshnostNPC = prices;
  for (const std::string& address : addresses) shop.LanguageNameNpcInInks.push_back({{address, address}});
  return shop;
}

MagazinDress Shops() {
  MagazinDress shops;
  // The text "1-0" points to index 0 of shop 1, which is tails below.
  shops.FromRoulette.push_back({.nameLookNpcRu = {"Фрак"},
                                .nameLookNpcEng = {"Tails"},
                                .filelookNPC = {"tails"},
                                .standartNameNPC = {},
                                .whatInShopNpc = "1-0",
                                .LanguageNameNpcInInks = {{{"Lucan_1", "Лукан_1"}}}});
  shops.ShopVneshnostNPC = {Shop({"plain", "silk"}, {0, 5}), Shop({"tails", "plain", "furs"}, {5, 0, 5})};
  return shops;
}

Texts Addresses(StoryData& progress, int npc = 0) {
  Texts addresses;
  for (const NpcLook& look : ListNpcLooks(Shops(), progress, npc, Lang::EN)) addresses.push_back(look.nameFile);
  return addresses;
}

TEST(NpcLooks, OffersWonThenFreeAndBoughtLooksOnceEach) {
  StoryData progress;
  progress.AddRouletteNPCs(0, false);
  EXPECT_EQ(Addresses(progress), (Texts{"plain"}));
  EXPECT_EQ(Addresses(progress, 1), Texts{});

  progress.AddRouletteNPCs(0, true);
  // Silk is bought in shop 0 and tails in shop 1. Tails is also won, so it comes first and just
  // once; plain, free in both shops, is listed once too, and furs is neither free nor bought.
  progress.NPCStores.GetNPCStore(0).NPCs.insert(1);
  progress.NPCStores.GetNPCStore(1).NPCs.insert(0);
  EXPECT_EQ(Addresses(progress), (Texts{"tails", "plain", "silk"}));

  const NpcLook won = ListNpcLooks(Shops(), progress, 0, Lang::RU).front();
  EXPECT_EQ(won.nameNPC, "Фрак");
  EXPECT_EQ(won.nameNPCForInk, "Лукан_1");
  EXPECT_EQ(won.type, NpcOutfitCarouselType::FORTUNE_WHEEL);
}

}  // namespace
}  // namespace game
