/*
 * Shows a room of the open room shop by loading the location it stands for. FlipInShop darkens the
 * screen, waits and then steps to the next position; OfferRoom, which the panel also calls for the
 * first room, stores the position and shows name, price and location. Both find the shop through
 * proverkaRoom, which the panel must have set.
 */
#include "game/wardrobe/shops/flips/FlipRoom.h"

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "game/core/IL10nService.h"
#include "game/core/RemoteAssetHolder.h"
#include "game/story/assets/StoryAssets.h"
#include "game/story/controller/LevelTable.h"
#include "game/story/controller/MyInk.h"
#include "game/wardrobe/engine/InventoryScrypt.h"

namespace game {
namespace {

/// The darkening covers the location, and leaves the panel in view.
constexpr int kDarkeningBehindPanel = 6;

// Holds a Ref because OfferRoom does not wait for it, so the loading can go on after that call has
// returned.
engine::Task<> ShowRoom(engine::Ref<MyInk> myInk, int location) {
  const std::string address = myInk->ChapterEntry().nameLocation.at(location);
  myInk->udalitLocaciuFromhistoryScript();
  if (auto room = co_await LoadInto<engine::Template>(myInk->remoteAssetHolder->locAddress, address)) {
    myInk->PlaceLocation(std::move(room));
  }
}

}  // namespace

void OfferRoom(MyInk& myInk, int position) {
  InventoryScrypt& inventory = *myInk.inventoryScrypt;
  const NumRoom& shop = inventory.Shops().ShopRoom.at(inventory.proverkaRoom);
  inventory.numRoom = position;
  SetCaption(inventory.txtWhatRoom, shop.Name(position, engine::Inject<IL10nService>()->CurrentLang()));
  // With prices {40, 25, 0}, position 0 costs 0 in spite of the 40, position 1 costs 25, and
  // position 2 costs 0.
  const int cost = position == 0 ? 0 : shop.numRoomBuy.at(position);
  inventory.Controls(InventoryScrypt::SHOP_ROOM).buttons.Show(cost, cost != 0);
  ShowRoom(myInk, shop.numberofRoomAsLocation.at(position));
}

engine::Routine FlipRoom::FlipInShop(bool right) {
  InventoryScrypt& inventory = Inventory();
  _myInk.DarkenScreen();
  inventory.CanvasZatemnenit->Get<engine::Canvas>()->sortingOrder = kDarkeningBehindPanel;
  co_await _myInk.WaitUntilDark();
  // The player has meanwhile taken the room that was still on show.
  if (inventory.ExitGuard(InventoryScrypt::SHOP_ROOM)) co_return;

  const int rooms = std::ssize(inventory.Shops().ShopRoom.at(inventory.proverkaRoom).nameRoomRu);
  // numRoom is read after the wait, so the step starts from the room on offer at that moment.
  OfferRoom(_myInk, StepAround(inventory.numRoom, rooms, right));
}

}  // namespace game
