// The entry of the local server's library, which the game loads when it plays against a server of its own.
#include "localserver/GameServer.h"
#include "localserver/Server.h"

extern "C" localserver::GameServer* fablewick_start_local_server(const localserver::Options& options) {
  static_assert(std::is_same_v<decltype(fablewick_start_local_server), localserver::StartFunction>);
  return new localserver::Server(options);
}
