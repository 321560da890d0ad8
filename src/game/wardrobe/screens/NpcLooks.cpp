/*
 * Gathers the looks a character may wear, first from the fortune wheel and then from the
 * character's shops. The order matters, since a look found in both keeps its wheel entry.
 */
#include "game/wardrobe/screens/NpcLooks.h"

#include <algorithm>

#include "engine/base/Strings.h"
#include "game/progress/StoryData.h"
#include "game/wardrobe/data/ShopCatalogue.h"

namespace game {
namespace {

void AddWheelLooks(std::vector<NpcLook>& looks, const NpcWardrobeRoulette& wheel, Lang lang) {
  const Texts& names = lang == Lang::EN ? wheel.nameLookNpcEng : wheel.nameLookNpcRu;
  // The list of files sets the count; a shorter list of names or speakers makes `at` throw.
  for (int look = 0; look < std::ssize(wheel.filelookNPC); ++look) {
    looks.push_back({names.at(look), wheel.LanguageNameNpcInInks.at(look).NameinInkNpc.at(LangIndex(lang)),
                     wheel.filelookNPC[look], NpcOutfitCarouselType::FORTUNE_WHEEL});
  }
}

void AddShopLooks(std::vector<NpcLook>& looks, const PokupkaVneshnostNPC& shop, const NPCStore& bought, Lang lang) {
  for (int look = 0; look < std::ssize(shop.SpriteVneshnost); ++look) {
    const std::string& address = shop.SpriteVneshnost[look];
    // Catches looks from the wheel, from an earlier shop and from this one, as all go into the
    // same list.
    if (std::ranges::count(looks, address, &NpcLook::nameFile) > 0) continue;
    // A price of 0 needs no purchase. Purchases are recorded by the look's position in the shop.
    if (shop.CenaVneshnostNPC.at(look) != 0 && !bought.NPCs.contains(look)) continue;
    looks.push_back({shop.Name(look, lang), shop.LanguageNameNpcInInks.at(look).NameinInkNpc.at(LangIndex(lang)),
                     address, NpcOutfitCarouselType::SHOP});
  }
}

}  // namespace

std::vector<NpcLook> ListNpcLooks(const MagazinDress& shops, StoryData& progress, int npc, Lang lang) {
  std::vector<NpcLook> looks;
  if (npc < 0 || npc >= std::ssize(shops.FromRoulette)) return looks;

  const NpcWardrobeRoulette& wheel = shops.FromRoulette[npc];
  if (progress.HasRouletteNPC(npc)) AddWheelLooks(looks, wheel, lang);
  if (wheel.whatInShopNpc.empty()) return looks;

  // A text such as "2-5" names shops 2 and 5 by their positions in `ShopVneshnostNPC`.
  for (const std::string& number : engine::Split(wheel.whatInShopNpc, "-")) {
    const int shop = engine::ParseInt(number);
    AddShopLooks(looks, shops.ShopVneshnostNPC.at(shop), progress.NPCStores.GetNPCStore(shop), lang);
  }
  return looks;
}

}  // namespace game
