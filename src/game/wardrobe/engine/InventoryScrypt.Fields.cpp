/*
 * Tells the engine which fields and handlers InventoryScrypt offers and under which names.
 * Describe lists the members shared by the screens, then calls one function each for the dressing
 * panels, the shop fields, the shop handlers and the chapter end. A name and the member bound to
 * it are separate: renaming a member in C++ leaves the name as it was, while changing the string
 * changes what the outside has to ask for. Many handlers are instances of a few templates, so
 * several names lead to the same code with different shop and direction arguments.
 */
#include "game/wardrobe/engine/InventoryScrypt.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "game/story/controller/MyInk.h"
#include "game/wardrobe/engine/HideGarferobShop.h"
#include "game/wardrobe/engine/LookRecorder.h"
#include "game/wardrobe/shops/ShopFaceEyes.h"

namespace game {
namespace {
using Self = InventoryScrypt;
}

// Makes the class known to the engine as a component; Describe supplies its schema.
REGISTER_COMPONENT(InventoryScrypt);

// The one entry point: a member added to any of the helper functions is described only because
// this function calls them.
void InventoryScrypt::Describe(engine::Schema<InventoryScrypt>& schema) {
  // Required fields are those the code uses without a check of its own, or nearly so. This one is
  // the exception: Preview tests it after a load before fading the figure in.
  schema.Field("inkOldpricheska", &Self::inkOldpricheska).Required();
  // The recorder for the appearance choice, used both on leaving it and when buying in it.
  // BuyShownItem picks pokupkiVGarderobe instead when the panel is the wardrobe.
  schema.Field("pokupkaNaViboreVneshnosti", &Self::pokupkaNaViboreVneshnosti).Required();
  schema.Field("pokupkiVGarderobe", &Self::pokupkiVGarderobe).Required();
  schema.Field("pokupkiVShop", &Self::pokupkiVShop).Required();
  schema.Field("audioSourceGarderob", &Self::audioSourceGarderob).Required();
  // On leaving the appearance choice its sorting order is put back to CanvasOrder::kStory.
  schema.Field("canvas", &Self::canvas).Required();
  // The figure that fades on a flip and is animated for most arrows. For SHOP_NPC, FlipShop
  // animates PeronagViborVneshnosti instead.
  schema.Field("personag", &Self::personag).Required();
  schema.Field("PeronagViborVneshnosti", &Self::PeronagViborVneshnosti);
  schema.Field("shopFaceEyes", &Self::shopFaceEyes);
  schema.Field("NumspisokLVL", &Self::NumspisokLVL);
  schema.Field("AllMagazinShop", &Self::AllMagazinShop);
  schema.Field("NpcOutfitInfos", &Self::NpcOutfitInfos);
  schema.Field("ActorDefaultOutfits", &Self::ActorDefaultOutfits);
  schema.Field("isEyesColorChange", &Self::isEyesColorChange);
  // Switches the hair arrows, in the shops and in the wardrobe alike, from stepping through items
  // to stepping through a hair group.
  schema.Field("isHairColorChange", &Self::isHairColorChange);
  schema.Field("isAssetBundles", &Self::isAssetBundles);
  schema.Field("hairColorFrame", &Self::hairColorFrame);
  // Runs the payment held in Lastmethods again, so it has an effect only after one has been stored
  // and while browsing is not held.
  schema.Handler("ZapuskLastMetod", &Self::ZapuskLastMetod);

  DescribeDressingPanels(schema);
  DescribeShops(schema);
  DescribeShopHandlers(schema);
  // Defined beside the chapter-end methods it binds. It also adds opisnayaHistory, a required
  // field that SaveStoryData dereferences.
  DescribeChapterEnd(schema);
}

// Covers two panels with matching sets of members: first the appearance choice, then the wardrobe,
// whose members mostly carry GarderobGame or a similar ending. A field added to one panel often
// needs its partner in the other.
void InventoryScrypt::DescribeDressingPanels(engine::Schema<InventoryScrypt>& schema) {
  schema.Field("panelWhatChoose", &Self::panelWhatChoose);
  schema.Field("btnImageActive", &Self::btnImageActive);
  schema.Field("GarderobBtnSpriteOn", &Self::GarderobBtnSpriteOn);
  schema.Field("GarderobBtnSpriteOf", &Self::GarderobBtnSpriteOf);
  schema.Field("txtWhatFace", &Self::txtWhatFace);
  // The names are matched to the members letter by letter here, including the small h;
  // txtWhatDress next to it has a capital.
  schema.Field("txtWhathair", &Self::txtWhathair);
  schema.Field("txtWhatDress", &Self::txtWhatDress);
  schema.Field("txtWhatmakeUp", &Self::txtWhatmakeUp);
  schema.Field("txtWhatUkrasheniya", &Self::txtWhatUkrasheniya);
  schema.Field("txtWhatAccessories", &Self::txtWhatAccessories);
  schema.Field("BtnPrevoiuseMainGarderob", &Self::BtnPrevoiuseMainGarderob);
  schema.Field("BtnNextMainGarderob", &Self::BtnNextMainGarderob);
  schema.Field("FreeBtnGarderob", &Self::FreeBtnGarderob);
  schema.Field("PlatnayaKnopkaGarderob", &Self::PlatnayaKnopkaGarderob);
  schema.Field("cenaNaPlatnoiKnopkeGarderob", &Self::cenaNaPlatnoiKnopkeGarderob);
  schema.Field("TextKolvoAlmazov", &Self::TextKolvoAlmazov);
  // Its hidePanel is called once the offered kinds have been settled, so the choice is fixed
  // before the panel goes away.
  schema.Field("hideGarderob", &Self::hideGarderob);
  schema.Field("goBtnColorHairOnViborVneshnisti", &Self::goBtnColorHairOnViborVneshnisti);
  schema.Handler("WhatChooseBody", &Self::WhatChooseBody);
  schema.Handler("motanieVlevoGarderob", &Self::motanieVlevoGarderob);
  schema.Handler("motanieVpravoGarderob", &Self::motanieVpravoGarderob);
  // Listed with the appearance choice, but not tied to it: the panel comes from the stored
  // BuyAction, so the same handler can buy from the wardrobe.
  schema.Handler("ZapuskNuzhnogoMetoda", &Self::ZapuskNuzhnogoMetoda);
  // Only the first call has an effect while proverkaVihodGarderob stays true; a second press
  // returns at once.
  schema.Handler("VihodGarderob", &Self::VihodGarderob);

  // From here on the members belong to the wardrobe. They are separate from those above, so
  // setting a caption or button on one panel does not touch the other.
  schema.Field("panelWhatChooseGarderobGame", &Self::panelWhatChooseGarderobGame);
  schema.Field("btnImageActiveGarderobGame", &Self::btnImageActiveGarderobGame);
  schema.Field("GarderobBtnSpriteOnGarderobGame", &Self::GarderobBtnSpriteOnGarderobGame);
  schema.Field("GarderobBtnSpriteOfGarderobGame", &Self::GarderobBtnSpriteOfGarderobGame);
  schema.Field("txtWhatFaceGarderob", &Self::txtWhatFaceGarderob);
  schema.Field("txtGarderobOnlyHairGarderob", &Self::txtGarderobOnlyHairGarderob);
  schema.Field("txtWhatDressGarderob", &Self::txtWhatDressGarderob);
  schema.Field("txtWhatUkrasheniyaGarderob", &Self::txtWhatUkrasheniyaGarderob);
  schema.Field("txtWhatAccessoriesInWardrob", &Self::txtWhatAccessoriesInWardrob);
  schema.Field("KolichestvoFaceGarderob", &Self::KolichestvoFaceGarderob);
  schema.Field("KolichestvoUkrasheniyaGarderob", &Self::KolichestvoUkrasheniyaGarderob);
  schema.Field("BtnLeftGameGard", &Self::BtnLeftGameGard);
  schema.Field("BtnRightGameGard", &Self::BtnRightGameGard);
  schema.Field("BtnFreeInWardrobInGame", &Self::BtnFreeInWardrobInGame);
  schema.Field("BtnPlatnayaVGarderobGame", &Self::BtnPlatnayaVGarderobGame);
  schema.Field("cenaVGArderobeGame", &Self::cenaVGArderobeGame);
  schema.Field("textKoshelekGame", &Self::textKoshelekGame);
  schema.Field("TextKolvoAlmazovKoshelekGarderobGAme", &Self::TextKolvoAlmazovKoshelekGarderobGAme);
  schema.Field("hideGarderobGame", &Self::hideGarderobGame);
  schema.Field("showGarderobGarderobGame", &Self::showGarderobGarderobGame);
  schema.Field("hideGarferobShop", &Self::hideGarferobShop);
  schema.Field("goBtnColorHairOnWardrobe", &Self::goBtnColorHairOnWardrobe);
  schema.Handler("OpenGarderob", &Self::OpenGarderob);
  schema.Handler("WhatChooseBodyGarderobGame", &Self::WhatChooseBodyGarderobGame);
  schema.Handler("motanieVlevoGarderobGame", &Self::motanieVlevoGarderobGame);
  schema.Handler("motanieVpravoGarderobGame", &Self::motanieVpravoGarderobGame);
  schema.Handler("chooseColorHairInWardrobe", &Self::chooseColorHairInWardrobe);
  schema.Handler("VihodGarderobGame", &Self::VihodGarderobGame);
  // A separate exit from VihodGarderobGame. For wardrobe purchases, IsStillOnShow refuses once
  // proverkaVihodizGarderobaBezVibora is set.
  schema.Handler("VihodGarderobGameBezVibora", &Self::VihodGarderobGameBezVibora);
}

// Most shops repeat one pattern of eight fields: two arrows, a free and a paid button, a caption,
// a price, a balance and the object that hides the panel. Player, hair, clothes, jewelry,
// accessories, NPC and room follow it in that order; the item shop has a shorter set.
void InventoryScrypt::DescribeShops(engine::Schema<InventoryScrypt>& schema) {
  schema.Field("BtnPreviousShopVneshnostPlayer", &Self::BtnPreviousShopVneshnostPlayer);
  schema.Field("BtnNextShopVneshnostPlayer", &Self::BtnNextShopVneshnostPlayer);
  schema.Field("BesplatnayaKnopkaViborVneshnostiPlayer", &Self::BesplatnayaKnopkaViborVneshnostiPlayer);
  schema.Field("platnayaKnopkaViborVneshnostiPlayer", &Self::platnayaKnopkaViborVneshnostiPlayer);
  schema.Field("txtWhatVneshnostPlayer", &Self::txtWhatVneshnostPlayer);
  schema.Field("textPriceViborVneshnostiPlayer", &Self::textPriceViborVneshnostiPlayer);
  schema.Field("RichTexttxtHowBriliantViborVneshnostiPlayer", &Self::RichTexttxtHowBriliantViborVneshnostiPlayer);
  schema.Field("hideGarderobVneshnostPlayer", &Self::hideGarderobVneshnostPlayer);
  schema.Field("BtnPreviouseHair", &Self::BtnPreviouseHair);
  schema.Field("BtnNextHair", &Self::BtnNextHair);
  schema.Field("BtnBesplatnayaHair", &Self::BtnBesplatnayaHair);
  // Fills the place of the paid button in the pattern, although its name says Gotovo; the clothes
  // and jewelry groups do likewise.
  schema.Field("btnHairGotovo", &Self::btnHairGotovo);
  schema.Field("txtGarderobOnlyHair", &Self::txtGarderobOnlyHair);
  schema.Field("textPriceHair", &Self::textPriceHair);
  schema.Field("RichTexttHowBriliantHair", &Self::RichTexttHowBriliantHair);
  schema.Field("hideGarderobHair", &Self::hideGarderobHair);
  schema.Field("BtnPreviousDress", &Self::BtnPreviousDress);
  schema.Field("BtnNextDress", &Self::BtnNextDress);
  schema.Field("BtnBesplatnoDress", &Self::BtnBesplatnoDress);
  schema.Field("btnDressGotovo", &Self::btnDressGotovo);
  schema.Field("txtGarderobOnlyDress", &Self::txtGarderobOnlyDress);
  schema.Field("textPriceDress", &Self::textPriceDress);
  schema.Field("RichTexttxtHowBriliant", &Self::RichTexttxtHowBriliant);
  schema.Field("hideGarderobDress", &Self::hideGarderobDress);
  schema.Field("BtnPreviousShopUkrasheniya", &Self::BtnPreviousShopUkrasheniya);
  schema.Field("BtnNextShopUkrasheniya", &Self::BtnNextShopUkrasheniya);
  schema.Field("besplatnayaKnopkaShopUkrasheniya", &Self::besplatnayaKnopkaShopUkrasheniya);
  schema.Field("BtnPlatnayaGotovoShopUkrasheniya", &Self::BtnPlatnayaGotovoShopUkrasheniya);
  schema.Field("txtGarderobOnlyUkrasheniya", &Self::txtGarderobOnlyUkrasheniya);
  schema.Field("textPriceShopUkrasheniya", &Self::textPriceShopUkrasheniya);
  schema.Field("RichTextHowBriliantUkrasheniya", &Self::RichTextHowBriliantUkrasheniya);
  schema.Field("hideGarderobUkrasheniya", &Self::hideGarderobUkrasheniya);
  // Make-up adds just this field here. Its arrows and exit have handlers of their own in
  // DescribeShopHandlers.
  schema.Field("hideMakeUp", &Self::hideMakeUp);
  schema.Field("BtnPreviousAccessories", &Self::BtnPreviousAccessories);
  schema.Field("BtnNextAccessories", &Self::BtnNextAccessories);
  schema.Field("BtnBesplatnayaAccessories", &Self::BtnBesplatnayaAccessories);
  schema.Field("BtnPlatnayaAccessories", &Self::BtnPlatnayaAccessories);
  schema.Field("txtWhatAccessoriesInShop", &Self::txtWhatAccessoriesInShop);
  schema.Field("textPriceAccessories", &Self::textPriceAccessories);
  schema.Field("RichTexttHowBriliantAccessories", &Self::RichTexttHowBriliantAccessories);
  schema.Field("hideShopAccessories", &Self::hideShopAccessories);
  schema.Field("BtnPreviousVneshnostNPC", &Self::BtnPreviousVneshnostNPC);
  schema.Field("BtnNextDressVneshnostNPC", &Self::BtnNextDressVneshnostNPC);
  schema.Field("BesplatnayaKnopkaViborVneshnostiNPC", &Self::BesplatnayaKnopkaViborVneshnostiNPC);
  schema.Field("platnayaKnopkaViborVneshnostiNPC", &Self::platnayaKnopkaViborVneshnostiNPC);
  schema.Field("txtWhatVneshnostNPC", &Self::txtWhatVneshnostNPC);
  schema.Field("textPriceViborVneshnostiNPC", &Self::textPriceViborVneshnostiNPC);
  schema.Field("RichTexttxtHowBriliantViborVneshnostiNPC", &Self::RichTexttxtHowBriliantViborVneshnostiNPC);
  schema.Field("hideGarderobVneshnostNPC", &Self::hideGarderobVneshnostNPC);
  // DisactiveRoom makes both room arrows interactable again 3.5 s after a flip, so each of these
  // nodes needs a Button component.
  schema.Field("BtnPrevRoom", &Self::BtnPrevRoom);
  schema.Field("BtnNextRoom", &Self::BtnNextRoom);
  schema.Field("BtnRoomFree", &Self::BtnRoomFree);
  schema.Field("BtnBuyRoom", &Self::BtnBuyRoom);
  schema.Field("txtWhatRoom", &Self::txtWhatRoom);
  schema.Field("textPriceRoom", &Self::textPriceRoom);
  schema.Field("RichTextHowBriliantRoom", &Self::RichTextHowBriliantRoom);
  schema.Field("hideGarderobRoom", &Self::hideGarderobRoom);
  schema.Field("NazvaniePlashkiRoom", &Self::NazvaniePlashkiRoom);
  schema.Field("panelZatemnenie", &Self::panelZatemnenie);
  schema.Field("CanvasZatemnenit", &Self::CanvasZatemnenit);
  // The item shop has no price, balance or paid button among its fields; it has a description and
  // a text on the button instead.
  schema.Field("BtnPreviousePredmet", &Self::BtnPreviousePredmet);
  schema.Field("BtnNextPredmet", &Self::BtnNextPredmet);
  schema.Field("txtWhatPredmet", &Self::txtWhatPredmet);
  schema.Field("txtWhatOpisaniePredmet", &Self::txtWhatOpisaniePredmet);
  schema.Field("txtOnBtnGotovotPredmet", &Self::txtOnBtnGotovotPredmet);
  schema.Field("hideVzyatPredmet", &Self::hideVzyatPredmet);
  // Animated by FlipShop for SHOP_ITEM, where the other shops animate a figure.
  schema.Field("Predmeti", &Self::Predmeti);
  // Its sprite is replaced only when a picture has really loaded, so after a failure the last
  // item's picture stays.
  schema.Field("ImagePredmeta", &Self::ImagePredmeta);
  schema.Field("enterName", &Self::enterName);
  schema.Field("goBtnColorHairOnShop", &Self::goBtnColorHairOnShop);
}

// Binds the shop buttons. A handler name carries no arguments, so shop and direction are fixed as
// template arguments: ChoosePreviousHair becomes ShopArrow<FLIP_HAIR, FLIP_LEFT> and
// ChooseNextHair the same with FLIP_RIGHT. A new shop needs three lines, two arrows and an exit,
// with the same shop constant in all three.
void InventoryScrypt::DescribeShopHandlers(engine::Schema<InventoryScrypt>& schema) {
  schema.Handler("ChoosePrevoiusShopVneshnostPlayer", &Self::ShopArrow<FLIP_FACE, FLIP_LEFT>);
  schema.Handler("ChooseNextShopVneshnostPlayer", &Self::ShopArrow<FLIP_FACE, FLIP_RIGHT>);
  schema.Handler("VihodVneshnostPlayer", &Self::ShopExit<FLIP_FACE>);
  schema.Handler("ChoosePreviousHair", &Self::ShopArrow<FLIP_HAIR, FLIP_LEFT>);
  schema.Handler("ChooseNextHair", &Self::ShopArrow<FLIP_HAIR, FLIP_RIGHT>);
  schema.Handler("VihodGarderobHair", &Self::ShopExit<FLIP_HAIR>);
  schema.Handler("ChoosePrevoiusDress", &Self::ShopArrow<FLIP_CLOTHE, FLIP_LEFT>);
  schema.Handler("ChooseNextDress", &Self::ShopArrow<FLIP_CLOTHE, FLIP_RIGHT>);
  schema.Handler("VihodGarderobDress", &Self::ShopExit<FLIP_CLOTHE>);
  schema.Handler("ChoosePrevoiusShopUkrashenie", &Self::ShopArrow<FLIP_JEWELRY, FLIP_LEFT>);
  schema.Handler("ChooseNextShopUkrasheniya", &Self::ShopArrow<FLIP_JEWELRY, FLIP_RIGHT>);
  schema.Handler("VihodShopUkrasheniya", &Self::ShopExit<FLIP_JEWELRY>);
  // Takes only a direction, because it serves make-up alone. Its neighbours for jewelry go through
  // ShopArrow with FLIP_JEWELRY.
  schema.Handler("ChoosePreviousMackup", &Self::MakeUpArrow<FLIP_LEFT>);
  schema.Handler("ChooseNextMackup", &Self::MakeUpArrow<FLIP_RIGHT>);
  schema.Handler("ExitMakeUp", &Self::ExitMakeUp);
  schema.Handler("ChoosePreviousAccessories", &Self::ShopArrow<FLIP_ACCESSORIES, FLIP_LEFT>);
  schema.Handler("ChooseNextAccessories", &Self::ShopArrow<FLIP_ACCESSORIES, FLIP_RIGHT>);
  schema.Handler("ExitShopAccessories", &Self::ShopExit<FLIP_ACCESSORIES>);
  // The arrows are named with NPS and the exit with NPC. These strings are what callers ask for,
  // so they have to stay as they are.
  schema.Handler("ChoosePrevoiusVneshnostNPS", &Self::ShopArrow<SHOP_NPC, FLIP_LEFT>);
  schema.Handler("ChooseNextVneshnostNPS", &Self::ShopArrow<SHOP_NPC, FLIP_RIGHT>);
  schema.Handler("VihodVnesnostNPC", &Self::ShopExit<SHOP_NPC>);
  // FlipShop treats SHOP_ROOM apart: a press is refused during the longer room rest, but
  // _browsingHolds is not consulted.
  schema.Handler("ChoosePreviousRoom", &Self::ShopArrow<SHOP_ROOM, FLIP_LEFT>);
  schema.Handler("ChooseNextRoom", &Self::ShopArrow<SHOP_ROOM, FLIP_RIGHT>);
  schema.Handler("VihodRoom", &Self::ShopExit<SHOP_ROOM>);
  schema.Handler("ChoosePreviousePredmet", &Self::ShopArrow<SHOP_ITEM, FLIP_LEFT>);
  schema.Handler("ChooseNextPredmet", &Self::ShopArrow<SHOP_ITEM, FLIP_RIGHT>);
  // The item arrows share the template, but the exit is a method of its own and not
  // ShopExit<SHOP_ITEM>.
  schema.Handler("VihodPredmet", &Self::VihodPredmet);
  schema.Handler("chooseColorHairInShop", &Self::chooseColorHairInShop);
  schema.Handler("vvodImeni", &Self::vvodImeni);
}

}  // namespace game
