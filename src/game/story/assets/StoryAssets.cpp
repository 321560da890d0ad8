/*
 * Finds the address of a location in the current chapter, and collects the asset handles that a
 * story holds so that a caller can release them together.
 */
#include "game/story/assets/StoryAssets.h"

#include "game/core/RemoteAssetHolder.h"
#include "game/story/controller/LevelTable.h"
#include "game/story/controller/MyInk.h"
#include "game/wardrobe/engine/InventoryScrypt.h"

namespace game {

// Valid numbers run from 0 to one less than the count: with three addresses, 2 is the last and
// both 3 and -1 throw. `std::ssize` is signed, which keeps the comparison with an `int` signed
// too.
std::string LocationAddress(MyInk& myInk, int number) {
  const std::vector<std::string>& addresses = myInk.ChapterEntry().nameLocation;
  if (number >= 0 && number < std::ssize(addresses)) return addresses[number];
  throw std::out_of_range(fmt::format("the chapter has no location {}", number));
}

// The story's `remoteAssetHolder` and `inventoryScrypt` must be set, as both are dereferenced
// unchecked. Slots that are filled only on some paths carry a flag and are left out until it is
// set.
std::vector<engine::LoadHandle> HeldStoryAssets(const MyInk& myInk) {
  const RemoteAssetHolder& holder = *myInk.remoteAssetHolder;
  // The pairs refer to the holder's own handles; copies are made only for those that go into the
  // result.
  const std::pair<const engine::LoadHandle&, bool> slots[] = {
      {holder.spriteDressAddress, true},
      {holder.spriteDressVostAddress, myInk.inventoryScrypt->perviZapuskDressVostAddress},
      {holder.spriteHairAddress, true},
      {holder.spriteFaceAddress, true},
      {holder.spriteUkrasheniyaAddress, true},
      {holder.accessoriesAddress, true},
      {holder.EmociiNPCAddress, myInk.perviZapuskEmociiNPCAddress},
      {holder.sprieNPCAddress, myInk.perviZapuskNPCAddress},
      {holder.EmociiAddress, myInk.perviZapuskEmociiAddress},
      {holder.audioClipAddressOne, true},
      {holder.melodyClipAddressOne, myInk.perviZapuskZvuka},
      {holder.spritePredmetyAddress, myInk.perviZapuskPredmet},
      {holder.spriteVneshnostNPSShop, myInk.perviZapuskVneshnostNPSShop},
      {holder.katAddress, myInk.perviZapuskKatAddress},
      {holder.ObjectForLoadingSceneAddress, true},
  };
  std::vector<engine::LoadHandle> held;
  for (const auto& [handle, wasLoaded] : slots) {
    if (wasLoaded) held.push_back(handle);
  }
  return held;
}

}  // namespace game
