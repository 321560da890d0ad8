/*
 * Buys one priced item in every place listed in kCases and checks that emeralds and ownership
 * agree in the game and on the server. SetUp prices the items, walks to the right panel and stops
 * at the Paid button of the wanted item. The test then tries with too few emeralds, with three
 * server faults and finally with a working server, calling ExpectState after each attempt. The
 * hair shop leaves this path early, because it completes the purchase without waiting.
 */
#include <gtest/gtest.h>

#include "Player.h"
#include "game/progress/ProgressService.h"
#include "game/story/controller/MyInk.h"
#include "game/wardrobe/engine/InventoryScrypt.h"

namespace game {
namespace {

// A balance of 29 is one short, and a balance of 30 leaves exactly 0, so a double charge or a
// missed one would show.
constexpr int kPrice = 30;

enum class Place { AppearanceChoice, Wardrobe, Shop };

/// One way of buying something. The item is always the second on offer.
struct Case {
  std::string name;
  int story;
  Place place;
  std::string tabOrShop;
  // Takes the data as an argument so that the same question can be put to the game's own progress
  // and to the row read back from the server.
  std::function<bool(StoryData&)> isOwned;
};

// Captures kind and item by value, because the returned function outlives this call. Items count
// from 0, so the default of 1 is the second on offer.
auto HeroItem(OutfitType kind, int item = 1) {
  return [=](StoryData& data) { return data.PurchasedHeroOutfits.GetWardrobe(0).Has(kind, item); };
}

// The first hair of story 24's second hairstyle.
constexpr int kSecondHairstyle = 3;

const Case kCases[] = {
    {"ChoiceFace", 1, Place::AppearanceChoice, "Tab0", HeroItem(OutfitType::FACE)},
    {"ChoiceFaceWithEyes", 24, Place::AppearanceChoice, "Tab0", HeroItem(OutfitType::FACE)},
    {"ChoiceHair", 1, Place::AppearanceChoice, "Tab1", HeroItem(OutfitType::HAIR)},
    {"ChoiceOutfit", 1, Place::AppearanceChoice, "Tab2", HeroItem(OutfitType::CLOTHES)},
    {"ChoiceAccessory", 1, Place::AppearanceChoice, "Tab4", HeroItem(OutfitType::ACCESSORY)},
    {"WardrobeFace", 1, Place::Wardrobe, "Tab0", HeroItem(OutfitType::FACE)},
    {"WardrobeFaceWithEyes", 24, Place::Wardrobe, "Tab0", HeroItem(OutfitType::FACE)},
    {"WardrobeHairInColours", 24, Place::Wardrobe, "Tab1", HeroItem(OutfitType::HAIR, kSecondHairstyle)},
    {"WardrobeOutfit", 1, Place::Wardrobe, "Tab2", HeroItem(OutfitType::CLOTHES)},
    {"WardrobeJewelry", 1, Place::Wardrobe, "Tab3", HeroItem(OutfitType::JEWELRY)},
    {"WardrobeAccessory", 1, Place::Wardrobe, "Tab4", HeroItem(OutfitType::ACCESSORY)},
    {"ShopFace", 1, Place::Shop, "faces", HeroItem(OutfitType::FACE)},
    {"ShopHair", 1, Place::Shop, "hair", HeroItem(OutfitType::HAIR)},
    {"ShopOutfit", 1, Place::Shop, "armour", HeroItem(OutfitType::CLOTHES)},
    {"ShopJewelry", 1, Place::Shop, "jewellery", HeroItem(OutfitType::JEWELRY)},
    {"ShopAccessory", 1, Place::Shop, "circlet", HeroItem(OutfitType::ACCESSORY)},
    {"ShopLook", 24, Place::Shop, "lucan",
     [](StoryData& data) { return data.NPCStores.GetNPCStore(0).NPCs.contains(1); }},
    {"ShopRoom", 24, Place::Shop, "wagons",
     [](StoryData& data) { return data.BackgroundStores.GetBackgroundStore(0).Backgrounds.contains(1); }},
};

class WardrobePurchase : public testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    const auto& [name, story, place, tabOrShop, isOwned] = GetParam();
    player.Play(
        fmt::format("story script {0} tests/play/ink/purchases.ink\nstory open {0}\nuntil \"Opening.\"", story));
    myInk = MyInk::Find();
    // Done while the story still stands at "Opening.", before the panels that offer the items are
    // opened.
    PriceEverySecondItem();

    player.Play("read until Appearance/Done");
    // The wardrobe and the shops come later in the story than the appearance choice, so that has
    // to be finished first.
    if (place != Place::AppearanceChoice) player.Play("tap Appearance/Done\nuntil \"Dressed.\"\nwait 3");
    if (place == Place::Wardrobe) player.Play("include tests/play/common/open-wardrobe.play");
    if (place == Place::Shop) {
      // The script reads this variable to decide which shop to open, so it is set before reading
      // on. A shop needs no tab, while the other places do.
      myInk->Vars().Set("wanted", tabOrShop);
      player.Play("read until Next\nwait 2");
    } else {
      player.Play("tap " + tabOrShop);
    }
    // Next steps from the first item to the second, which is the priced one.
    player.Play("tap Next\nuntil Paid\nwait 6");
  }

  void PriceEverySecondItem() {
    InventoryScrypt& inventory = *myInk->inventoryScrypt;
    for (const OutfitType kind : kOutfitTypes) {
      // Where hair comes in colours, the list holds the variants one after another, and the second
      // hairstyle begins at index 3 instead of 1.
      inventory.Catalogued(kind).prices.at(kind == OutfitType::HAIR && inventory.isHairColorChange ? kSecondHairstyle
                                                                                                   : 1) = kPrice;
      // The loop ends at the first shop number for which FindItems has no result. A shop with a
      // single item has no index 1 and is passed over.
      for (int shop = 0; const auto offers = inventory.Shops().FindItems(kind, shop); ++shop)
        if (offers->Holds(1)) offers->prices[1] = kPrice;
    }
    // These lists are separate from the ones above. Of the second face, the first entry is priced.
    for (AllEyesPlayer& faces : inventory.Catalogue().allEyesPlayer)
      faces.AllForEyesPlayer.at(1).CenaEyesPlayer.at(0) = kPrice;
    for (PokupkaVneshnostNPC& shop : inventory.Shops().ShopVneshnostNPC) shop.CenaVneshnostNPC.at(1) = kPrice;
    for (NumRoom& shop : inventory.Shops().ShopRoom) shop.numRoomBuy.at(1) = kPrice;
  }

  // Sets the game and the server alike; otherwise the two would disagree before the purchase has
  // begun.
  void SetBalance(int emeralds) {
    player.Play(fmt::format("pref set Briliant {0}\nserver sql \"UPDATE players SET emeralds = {0}\"", emeralds));
  }

  /// Checks both sides, after the autosave has had its turn.
  void ExpectState(int emeralds, bool isOwned) {
    const Case& purchase = GetParam();
    // Healing comes first, so that a fault set by the caller no longer blocks the autosave and the
    // server's row shows the final state.
    player.Play(fmt::format("server heal\nwait 12\npref is Briliant {}", emeralds));
    EXPECT_EQ(player.Server().Sql("SELECT emeralds FROM players").at(0).at(0), std::to_string(emeralds));
    EXPECT_EQ(purchase.isOwned(*engine::Inject<ProgressService>()->GetStoryDataInfo(purchase.story).Data), isOwned);
    const auto rows =
        player.Server().Sql("SELECT data FROM stories WHERE story_id = ?", {std::to_string(purchase.story)});
    StoryData stored = StoryData::FromStoredText(rows.at(0).at(0)).value();
    EXPECT_EQ(purchase.isOwned(stored), isOwned);
  }

  playtest::Player player{{}};
  engine::Ref<MyInk> myInk;
};

TEST_P(WardrobePurchase, ChargesOnlyForWhatTheServerHasAccepted) {
  SetBalance(kPrice - 1);
  player.Play("tap Paid\nuntil @NotEnoughEmeralds\ntap MessageWindow/Close");
  ExpectState(kPrice - 1, false);

  SetBalance(kPrice);
  if (GetParam().name == "ShopHair") {
    // The one shop that does not wait for the server; the purchase gets there later.
    player.AllowError("");
    player.Play("server refuse updateStory\ntap Paid\nuntil \"Served.\"");
    return ExpectState(0, true);
  }

  // Refused, never arrived, and stored without an answer.
  for (const std::string fault : {R"(answer updateStory "{\"Status\":0}")", "refuse updateStory", "lose updateStory"}) {
    SCOPED_TRACE(fault);
    // With "lose" the server has already stored the purchase while the game reports an error.
    // ExpectState still wants 30 emeralds and no item on both sides, so the later save has to put
    // the row back.
    player.Play("server " + fault + "\ntap Paid\nuntil @networkErrorTitle\ntap Ok");
    ExpectState(kPrice, false);
  }

  // The panel was never left, so the same button has to work after four failed attempts, charging
  // 30 once.
  player.Play("tap Paid");
  ExpectState(0, true);
}

// The row's name becomes part of the test's name, so names have to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(, WardrobePurchase, testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace game
