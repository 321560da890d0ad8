/*
 * Loads a sprite by its address without holding up the caller, then puts it on the image if both
 * are there when the load ends.
 */
#include "game/extras/phone/PhoneAvatar.h"

#include "engine/di/Container.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/core/assets/IAssetProvider.h"

namespace game {

// Both arguments are taken by value, because the caller's temporaries are gone when the load
// resumes.
engine::Routine ShowAvatar(engine::Ref<engine::Image> image, std::string address) {
  const auto picture = co_await engine::Inject<IAssetProvider>()->Load<engine::Sprite>(address);
  if (picture && image) image->sprite = picture;
}

}  // namespace game
