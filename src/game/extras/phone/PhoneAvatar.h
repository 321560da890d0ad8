#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/base/Ref.h"

namespace engine {
class Image;
}

namespace game {

/// Shows the picture at `address` on `image` once it has loaded. A failed load leaves the picture that was there.
engine::Routine ShowAvatar(engine::Ref<engine::Image> image, std::string address);

}  // namespace game
