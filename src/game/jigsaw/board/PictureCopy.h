#pragma once

#include <memory>

#include "engine/render/Bitmap.h"

namespace engine {
class Texture;
}

namespace game {

/// A picture's pixels as the GPU holds them, drawn through a temporary target and read back: pictures leave main
/// memory once they are drawn. Empty without a window.
engine::Bitmap CopyPicture(const std::shared_ptr<engine::Texture>& picture);

}  // namespace game
