/*
 * Handles the arrows that flip through items in the shops, the appearance choice and the wardrobe.
 * A press must first pass AcceptArrowPress, except for rooms, which FlipShop checks itself; the
 * flip is then passed to a flip initializer, to StepHairGroup or to BrowseOfferedMakeUp. One flag,
 * povtornoenazhatieNaknopkuStrelki, marks the rest after a press, and the counter _browsingHolds
 * blocks presses during longer work such as leaving or paying. The figure fades out before the new
 * item is loaded and fades in once it is shown.
 */
#include "game/wardrobe/engine/InventoryScrypt.h"
#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/RemoteAssetHolder.h"
#include "game/story/assets/StoryAssets.h"
#include "game/story/controller/MyInk.h"
#include "game/story/view/AllAnimationForHistory.h"
#include "game/wardrobe/engine/ItemKind.h"
#include "game/wardrobe/screens/FlipInWardrobeIntializer.h"
#include "game/wardrobe/shops/flips/FlipInShopsIntializer.h"

namespace game {
namespace {

constexpr auto kArrowRest = 0.45s;
constexpr auto kRoomArrowRest = 3.5s;
constexpr auto kFaceFlipDelay = 0.1s;
constexpr auto kSlideOutTime = 1s;
/// The appearance choice offers "none" and one more.
constexpr int kMakeUpCount = 2;

}  // namespace

bool InventoryScrypt::AcceptArrowPress() {
  // The flag is set here and cleared by Disactive 0.45 s later. It is left alone on refusal, so a
  // refused press does not lengthen the rest.
  if (povtornoenazhatieNaknopkuStrelki || IsBrowsingHeld()) return false;
  povtornoenazhatieNaknopkuStrelki = true;
  Disactive();
  return true;
}

engine::Routine InventoryScrypt::Disactive() {
  co_await engine::Wait(kArrowRest);
  povtornoenazhatieNaknopkuStrelki = false;
}

engine::Routine InventoryScrypt::DisactiveRoom() {
  povtornoenazhatieNaknopkuStrelki = true;
  co_await engine::Wait(kRoomArrowRest);
  povtornoenazhatieNaknopkuStrelki = false;
  for (const NodeRef& arrow : {BtnPrevRoom, BtnNextRoom}) arrow->Get<engine::Button>()->SetInteractable(true);
}

engine::Routine InventoryScrypt::HoldBrowsingWhileLeaving() {
  // A counter and not a flag, because a payment may hold browsing at the same time: with both
  // running it is 2, and the first to end leaves it at 1.
  ++_browsingHolds;
  co_await engine::Wait(kSlideOutTime);
  --_browsingHolds;
}

void InventoryScrypt::FlipShop(int shop, bool right) {
  if (shop == SHOP_ROOM) {
    // Rooms rest for 3.5 s instead of 0.45 s, and no figure is animated for them.
    if (povtornoenazhatieNaknopkuStrelki) return;
    DisactiveRoom();
  } else {
    if (!AcceptArrowPress()) return;
    Animate(shop == SHOP_NPC ? PeronagViborVneshnosti : shop == SHOP_ITEM ? Predmeti : personag, nullptr);
  }

  // While hair colours are being chosen, the hair arrows step through the hair group instead of
  // the shop's items.
  if (shop == FLIP_HAIR && isHairColorChange) {
    StepHairGroup(HairSource::Offered, right);
  } else {
    Story().FlipInShopsIntializer->Flip(shop, right);
  }
}

void InventoryScrypt::FlipAppearance(OutfitType kind, bool right) {
  if (kind != OutfitType::JEWELRY) return FlipShop(KindOf(kind).flipKey, right);
  if (!AcceptArrowPress()) return;
  Animate(personag, nullptr);
  BrowseOfferedMakeUp(right);
}

void InventoryScrypt::FlipWardrobe(OutfitType kind, bool right) {
  if (!AcceptArrowPress()) return;
  Animate(personag, nullptr);
  if (kind == OutfitType::HAIR && isHairColorChange) {
    StepHairGroup(HairSource::Listed, right);
  } else {
    Story().FlipInWardrobeIntializer->Flip(KindOf(kind).flipKey, right);
  }
}

FigureFade InventoryScrypt::Fade() const { return {personag, Story().GOrawImage, Story().allAnimationForHistory}; }

engine::Routine InventoryScrypt::BeginFlip(OutfitType kind, bool right) {
  if (kind == OutfitType::FACE) {
    co_await engine::Wait(kFaceFlipDelay);
    co_await Fade().OutForFace(right);
  } else {
    co_await Fade().Out(right);
  }
}

engine::Routine InventoryScrypt::FinishFlip() {
  // Waits for the arrow rest to end, which is how a payment with waitsForFlip lets a flip finish
  // first.
  co_await engine::WaitUntil([this] { return !povtornoenazhatieNaknopkuStrelki; });
}

engine::Routine InventoryScrypt::BrowseOfferedMakeUp(bool right) {
  co_await Fade().Out(right);
  const ItemList makeUp = Offered(OutfitType::JEWELRY);
  numUkrasheniya = StepAround(numUkrasheniya, kMakeUpCount, right);
  ShowCaption(OutfitType::JEWELRY, makeUp.Name(numUkrasheniya, Language()));
  Preview(OutfitType::JEWELRY, makeUp.Address(numUkrasheniya));
}

engine::Task<> InventoryScrypt::Preview(OutfitType kind, std::string address) {
  return Preview(KindOf(kind).layer, std::move(address));
}

engine::Task<> InventoryScrypt::Preview(FigureLayer layer, std::string address) {
  co_await Layer(layer).Show(std::move(address));
  // Checked after the wait, since the figure may be gone by the time the picture has loaded.
  if (inkOldpricheska) Fade().In();
}

engine::Task<bool> InventoryScrypt::Predmety_Choose(std::string address) {
  Story().perviZapuskPredmet = true;
  const auto picture =
      co_await LoadInto<engine::Sprite>(Story().remoteAssetHolder->spritePredmetyAddress, std::move(address));
  // A failed load keeps the previous picture and is reported to the caller as false.
  if (picture) ImagePredmeta->sprite = picture;
  co_return picture != nullptr;
}

}  // namespace game
