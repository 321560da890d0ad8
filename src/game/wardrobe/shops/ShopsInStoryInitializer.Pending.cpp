#include "game/wardrobe/shops/ShopsInStoryInitializer.h"
#include "game/story/controller/MyInk.h"
#include "game/story/tap/NextInkAfterTap.h"

namespace game {

void ShopsInStoryInitializer::ShowShopsInStory(int) {
  for (const auto gate : {InkVar::kShop, InkVar::kRoomShop, InkVar::kNameInput}) Vars().Set(gate, 0);
  _myInk.NextInkAfterTap->AfterShops();
}

}  // namespace game
