#pragma once

#include "game/core/Device.h"
#include "game/server/ApiEndpoint.h"

namespace game {

/// Leaves one diagnostic text with the game server.
class LogInfoEndpoint : public ApiEndpoint {
 public:
  using ApiEndpoint::ApiEndpoint;

  engine::Task<> LogInfo(int playerId, std::string text) const {
    co_await Post("0211Php/SendLogInfo.php", {{"id", playerId}, {"logInfo", text}, {"OurId", DeviceId()}});
  }
};

}  // namespace game
