#pragma once

#include <memory>

#include "localserver/GameServer.h"

namespace app {

/// Starts a server inside the game from the server's library, which lies in the folder "lib" beside the program's
/// folder. Throws a one-line error when the library is missing or the server cannot start.
std::unique_ptr<localserver::GameServer> StartServerFromLibrary(const localserver::Options& options);

}  // namespace app
