#pragma once

#include "game/server/ApiEndpoint.h"

namespace game {

/// The probe sent before an action that needs the server.
class NetworkEndpoint : public ApiEndpoint {
 public:
  using ApiEndpoint::ApiEndpoint;

  /// Any reply shows that the server is there; `AnnouncesMaintenance` reads it.
  engine::Task<std::string> CheckNetwork(int id = 1) const { return Post("0211Php/LoadVersion.php", {{"id", id}}); }
};

}  // namespace game
