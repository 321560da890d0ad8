/*
 * Closes the shops: takes the shown item, charges for it, tells the story and hands control back.
 * ExitShop raises the shop's guard, hides its arrows and leaves TakeShownItem and a finish
 * callback in Lastmethods, then starts PovtorProverkiSeti; an unpaid finish reopens the shop. The
 * Take methods confirm the purchase first and close up afterwards. Offers other than rooms are
 * found through proverka, which ResumeStory sets to 0, so whatever reads the offer has to come
 * before it.
 */
#include <utility>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/core/IGameLogger.h"
#include "game/extras/phone/ScreenshotFaceGg.h"
#include "game/progress/ProgressService.h"
#include "game/progress/SaveLoadService.h"
#include "game/story/controller/MyInk.h"
#include "game/story/view/EmotionOverlays.h"
#include "game/wardrobe/engine/HideGarferobShop.h"
#include "game/wardrobe/engine/InventoryScrypt.h"
#include "game/wardrobe/engine/ItemKind.h"
#include "game/wardrobe/engine/LookRecorder.h"
#include "game/wardrobe/engine/Purchase.h"
#include "game/wardrobe/shops/InputNameConstructor.h"

namespace game {
namespace {

constexpr auto kPanelSlideTime = 0.7s;
constexpr auto kRoomPanelSlideTime = 0.5s;
constexpr auto kNpcLingerTime = 1.3s;

}  // namespace

// Gathers one shop's arrows, price buttons and sliding panel under its kind. The item shop gets
// empty price buttons, as nothing is charged on its way out through VihodPredmet. An unknown kind
// throws.
ShopControls InventoryScrypt::Controls(int shop) const {
  switch (shop) {
    case FLIP_FACE:
      return {
          {BtnPreviousShopVneshnostPlayer, BtnNextShopVneshnostPlayer},
          {BesplatnayaKnopkaViborVneshnostiPlayer, platnayaKnopkaViborVneshnostiPlayer, textPriceViborVneshnostiPlayer},
          hideGarderobVneshnostPlayer};
    case FLIP_HAIR:
      return {{BtnPreviouseHair, BtnNextHair}, {BtnBesplatnayaHair, btnHairGotovo, textPriceHair}, hideGarderobHair};
    case FLIP_CLOTHE:
      return {{BtnPreviousDress, BtnNextDress}, {BtnBesplatnoDress, btnDressGotovo, textPriceDress}, hideGarderobDress};
    case FLIP_JEWELRY:
      return {{BtnPreviousShopUkrasheniya, BtnNextShopUkrasheniya},
              {besplatnayaKnopkaShopUkrasheniya, BtnPlatnayaGotovoShopUkrasheniya, textPriceShopUkrasheniya},
              hideGarderobUkrasheniya};
    case FLIP_ACCESSORIES:
      return {{BtnPreviousAccessories, BtnNextAccessories},
              {BtnBesplatnayaAccessories, BtnPlatnayaAccessories, textPriceAccessories},
              hideShopAccessories};
    case SHOP_NPC:
      return {{BtnPreviousVneshnostNPC, BtnNextDressVneshnostNPC},
              {BesplatnayaKnopkaViborVneshnostiNPC, platnayaKnopkaViborVneshnostiNPC, textPriceViborVneshnostiNPC},
              hideGarderobVneshnostNPC};
    case SHOP_ITEM:
      return {{BtnPreviousePredmet, BtnNextPredmet}, {}, hideVzyatPredmet};
    case SHOP_ROOM:
      return {{BtnPrevRoom, BtnNextRoom}, {BtnRoomFree, BtnBuyRoom, textPriceRoom}, hideGarderobRoom};
  }
  throw std::out_of_range(fmt::format("there is no shop of kind {}", shop));
}

// Returns the flag by reference, so that a caller can test and raise it in one std::exchange and
// lower it again later.
bool& InventoryScrypt::ExitGuard(int shop) {
  switch (shop) {
    case FLIP_FACE:
      return ProverkaPovtornogoNazhatiyanaKnopkuVneshnostPlayer;
    case FLIP_HAIR:
      return ProverkaPovtornogoNazhatiyanaKnopkuHair;
    case FLIP_CLOTHE:
      return ProverkaPovtornogoNazhatiyanaKnopkuDress;
    case FLIP_JEWELRY:
      return ProverkaPovtornogoNazhatiyanaKupitUkrasheniya;
    case FLIP_ACCESSORIES:
      return ProverkaPovtornogoNazhatiyanaKnopkuAccessories;
    case SHOP_NPC:
      return ProverkaPovtornogoNazhatiyanaKnopkuVneshnostNPC;
    case SHOP_ITEM:
      return proverkaVihodPredmet;
    case SHOP_ROOM:
      return ProverkaPovtornogoNazhatiyanaKnopkuRoom;
  }
  throw std::out_of_range(fmt::format("there is no shop of kind {}", shop));
}

void InventoryScrypt::ExitShop(int shop) {
  // The first press finds false, leaves true and goes on; a second press finds true and stops
  // here, so it starts no second payment.
  if (std::exchange(ExitGuard(shop), true)) return;
  const ArrowPair arrows = Controls(shop).arrows;
  // Read before hiding, so an unpaid exit does not bring up arrows that were already hidden.
  const bool hadArrows = arrows.next && arrows.next->IsActiveSelf();
  arrows.Show(false);
  // Captures by value, because Lastmethods keeps it after this call has returned. A paid exit
  // keeps the guard raised and the arrows hidden.
  const auto finish = [this, shop, arrows, hadArrows](bool isPaid) {
    if (isPaid) return;
    ExitGuard(shop) = false;
    arrows.Show(hadArrows);
  };
  // The room's arrows rest for seconds, and its flip gives way to the exit by itself.
  Lastmethods = {
      .pay = [this, shop] { return TakeShownItem(shop); }, .finish = finish, .waitsForFlip = shop != SHOP_ROOM};
  PovtorProverkiSeti(kPressDelay);
}

engine::Task<bool> InventoryScrypt::TakeShownItem(int shop) {
  if (shop == FLIP_HAIR) return TakeHair();
  if (shop == SHOP_NPC) return TakeNpcLook();
  if (shop == SHOP_ROOM) return TakeRoom();
  // The FLIP_ kinds must run on without gaps in the order of kOutfitTypes: FLIP_FACE gives index
  // 0, the next kind index 1.
  return TakeHeroItem(kOutfitTypes.at(shop - FLIP_FACE));
}

// An owned item costs 0 whatever its label says; otherwise the price is the one the shop's buttons
// carry, so they must be showing the current item.
int InventoryScrypt::ShopPrice(OutfitType kind) {
  return Offered(kind).IsBought(Position(kind)) ? 0 : Controls(KindOf(kind).flipKey).buttons.LabelledPrice();
}

// A refused purchase returns before anything is worn, saved or closed, and ExitShop's finish then
// gives the player the shop back.
engine::Task<bool> InventoryScrypt::TakeHeroItem(OutfitType kind) {
  if (!co_await Purchase::Confirmed(inkOldpricheska, ShopPrice(kind), [&] { pokupkiVShop->Buy(kind); }))
    co_return false;

  UnlockMenu();
  WearOffer(kind);
  _saveLoadService->MarkCurrentStoryProgressDirty(Story().LVL);
  Controls(KindOf(kind).flipKey).slide->hidePanel();
  ResumeStory();
  if (kind == OutfitType::FACE) {
    Story().SaveFilejson();
    MakeAScreenShotFaceGG();
  } else {
    Savepersonazh();
  }
  co_return true;
}

// The one shop that does not wait for the server's word.
engine::Task<bool> InventoryScrypt::TakeHair() {
  constexpr auto kKind = OutfitType::HAIR;
  if (!Purchase::AtOnce(Story(), ShopPrice(kKind))) co_return false;

  // A reference, so the price set to 0 below stays in the shop. ShopPrice was asked before that,
  // so the payment still saw the real price.
  NumHair& shop = Shops().ShopHair.at(proverka);
  if (!shop.numHairColor.empty()) Story().Vars().Set(InkVar::kHairColor, shop.numHairColor.at(numHair));
  shop.priceHair.at(numHair) = 0;
  UnlockMenu();
  MakeAScreenShotFaceGG();
  hideGarderobHair->hidePanel();
  pokupkiVShop->Buy(kKind);
  WearOffer(kKind);
  _saveLoadService->MarkCurrentStoryProgressDirty(Story().LVL);
  co_await _saveLoadService->Save();

  // PrisvoitStariiVeshi skips the hair while this is not zero, so a new hair lifts the lock.
  Story().Vars().Set(InkVar::kHairLock, "0");
  ResumeStory();
  Savepersonazh();
  co_return true;
}

void InventoryScrypt::WearOffer(OutfitType kind) {
  const ItemList offers = Offered(kind);
  const std::string& address = offers.Address(Position(kind));
  TellStoryOfNumber(kind, offers);
  Story().Vars().Set(KindOf(kind).addressVariable, address);
  Layer(kind).Wear(address);
  pokupkiVShop->Apply(kind);
}

// Number 3 is stored as the text "3" for clothes and accessories, and as the integer 3 for the
// other kinds. A list without ink numbers leaves the variable alone.
void InventoryScrypt::TellStoryOfNumber(OutfitType kind, const ItemList& items) {
  if (!items.inkNumbers || items.inkNumbers->empty()) return;
  const int number = items.inkNumbers->at(Position(kind));
  // Scripts compare these two as texts.
  if (kind == OutfitType::CLOTHES || kind == OutfitType::ACCESSORY) {
    Story().Vars().Set(KindOf(kind).numberVariable, std::to_string(number));
  } else {
    Story().Vars().Set(KindOf(kind).numberVariable, number);
  }
}

engine::Task<bool> InventoryScrypt::TakeNpcLook() {
  const int story = Story().LVL;
  const PokupkaVneshnostNPC& shop = Shops().ShopVneshnostNPC.at(proverka);
  // The lambda refers to this coroutine's locals, which live in its frame across the await. It
  // looks up the item through proverka and numVneshnostNPC when it runs, so both must hold still
  // until then.
  const auto record = [&] {
    const std::string& name = shop.nameVneshnostRu.at(numVneshnostNPC);
    Story().Vars().Set(InkVar::kNpcLook, std::to_string(shop.numVneshnostNPC.at(numVneshnostNPC)));
    _logger->Info(
        fmt::format("[NPC] Куплен образ «{}» | история={} магазин={} id={}", name, story, proverka, numVneshnostNPC),
        {{"category", std::string("NPC")},
         {"itemName", name},
         {"storyId", story},
         {"shopId", proverka},
         {"itemId", numVneshnostNPC}});
    _progressService->GetStoryDataInfo(story).Data->NPCStores.GetNPCStore(proverka).NPCs.insert(numVneshnostNPC);
  };
  if (!co_await Purchase::Confirmed(inkOldpricheska, Controls(SHOP_NPC).buttons.LabelledPrice(), record))
    co_return false;

  UnlockMenu();
  Story().SaveFilejson();
  hideGarderobVneshnostNPC->hidePanel();
  ResumeStory();
  VikluchitSpriteVneshnostNPC();
  co_return true;
}

// The wait is longer than the 0.7 seconds of HideParicle, so the character is still standing when
// the story's garderobMain is called.
engine::Routine InventoryScrypt::VikluchitSpriteVneshnostNPC() {
  co_await engine::Wait(kNpcLingerTime);
  Layer(FigureLayer::ShopNpc).Clear();
}

// Rooms are found through proverkaRoom and numRoom, so this path closes up by itself instead of
// calling ResumeStory and leaves proverka as it is.
engine::Task<bool> InventoryScrypt::TakeRoom() {
  const NumRoom& shop = Shops().ShopRoom.at(proverkaRoom);
  const auto record = [&] {
    const int location = shop.numberofRoomAsLocation.at(numRoom);
    Story().Vars().Set(InkVar::kRoom, shop.numRoom.at(numRoom));
    Story().Vars().Set(InkVar::kLocation, location);
    Story().numLocation = Story().prevnumLocation = location;
    BackgroundStores& stores = _progressService->GetStoryDataInfo(Story().LVL).Data->BackgroundStores;
    stores.GetBackgroundStore(proverkaRoom).Backgrounds.insert(numRoom);
  };
  if (!co_await Purchase::Confirmed(inkOldpricheska, Controls(SHOP_ROOM).buttons.LabelledPrice(), record))
    co_return false;

  Story().otkritiMenu = false;
  Controls(SHOP_ROOM).buttons.Show(0, false);
  hideGarderobRoom->hidePanel();
  Story().SaveFilejson();
  Story().GetproverkaTelefonaInGame();
  canvas->sortingOrder = CanvasOrder::kStory;
  HideParicle2();
  co_return true;
}

void InventoryScrypt::VihodPredmet() {
  Controls(SHOP_ITEM).arrows.Show(false);
  Story().otkritiMenu = false;
  if (!std::exchange(proverkaVihodPredmet, true)) zaderzhkaVihodPredmet();
}

engine::Routine InventoryScrypt::zaderzhkaVihodPredmet() {
  co_await engine::Wait(kPressDelay);
  // Looked up before ResumeStory sets proverka to 0, or the item of another shop would be
  // reported.
  Story().Vars().Set(InkVar::kItem, Shops().ShopPredmeti.at(proverka).numPredmet.at(numPredmet));
  Animate(Predmeti, nullptr);
  hideVzyatPredmet->hidePanel();
  ResumeStory();
  Story().GetproverkaTelefonaInGame();
}

// Leaves a listed jewellery panel rather than a paid shop, yet shares the guard of FLIP_JEWELRY,
// so the two exits block each other.
engine::Routine InventoryScrypt::ExitMakeUp() {
  constexpr auto kKind = OutfitType::JEWELRY;
  if (std::exchange(ExitGuard(FLIP_JEWELRY), true)) co_return;
  HoldBrowsingWhileLeaving();
  co_await engine::Wait(kPressDelay);

  // When the shown piece costs something and the worn one is not listed, layer and variable are
  // left alone.
  if (SettleListed(kKind)) {
    Layer(kKind).Wear(ListedAddress(kKind));
    Story().Vars().Set(KindOf(kKind).addressVariable, ListedAddress(kKind));
  }
  UnlockMenu();
  hideMakeUp->hidePanel();
  ResumeStory();
  Savepersonazh();
}

void InventoryScrypt::vvodImeni() {
  if (!std::exchange(vvelyImya, true)) Story().InputNameConstructor->DelaySaveInputName();
}

void InventoryScrypt::UnlockMenu() {
  Story().otkritiMenu = false;
  EnableMenuButtons();
}

void InventoryScrypt::EnableMenuButtons() {
  for (const auto& button : {Story().BtnGarderobActive, Story().BtnSettingsActive}) {
    if (button) button->SetInteractable(true);
  }
}

void InventoryScrypt::ResumeStory() {
  canvas->sortingOrder = CanvasOrder::kStory;
  HideParicle();
  proverka = 0;
}

engine::Routine InventoryScrypt::HideParicle() {
  co_await engine::Wait(kPanelSlideTime);
  EnableMenuButtons();
  Story().garderobMain();
}

engine::Routine InventoryScrypt::HideParicle2() {
  co_await engine::Wait(kRoomPanelSlideTime);
  EnableMenuButtons();
  Story().garderobMain2();
}

// Returns without a picture when the face template, its screenshot object, the extras or the
// capture component is missing, so callers need no checks.
void InventoryScrypt::MakeAScreenShotFaceGG() {
  const auto face = Story().templateFace ? Story().templateFace->Get<ArrayEmociiGG>() : nullptr;
  const engine::Ref<engine::Node>& extras = Story().Glossary;
  if (!face || !face->ForScreenShotGgFace || !extras) return;
  if (const auto capture = extras->GetInTree<ScreenshotFaceGg>(engine::Search::All)) {
    capture->CaptureAroundObject(face->ForScreenShotGgFace);
  }
}

}  // namespace game
