#pragma once

#include "game/server/ApiEndpoint.h"

namespace game {

/// It has no scripts: the choice of wallpaper is kept on the device.
class WallpaperEndpoint : public ApiEndpoint {
 public:
  using ApiEndpoint::ApiEndpoint;
};

}  // namespace game
