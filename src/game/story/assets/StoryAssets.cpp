#include "game/story/assets/StoryAssets.h"

#include "game/core/RemoteAssetHolder.h"

namespace game {

void ReleaseStoryAssets(RemoteAssetHolder& holder) {
  for (const engine::LoadHandle* slot :
       {&holder.spriteDressAddress, &holder.spriteDressVostAddress, &holder.spriteHairAddress,
        &holder.spriteUkrasheniyaAddress, &holder.ObjectForLoadingSceneAddress, &holder.accessoriesAddress,
        &holder.EmociiNPCAddress, &holder.sprieNPCAddress, &holder.spriteFaceAddress, &holder.EmociiAddress,
        &holder.spriteEmociiAddress, &holder.audioClipAddressOne, &holder.melodyClipAddressOne,
        &holder.spritePredmetyAddress, &holder.spriteVneshnostNPSShop, &holder.katAddress, &holder.locAddress}) {
    slot->Release();
  }
}

}  // namespace game
