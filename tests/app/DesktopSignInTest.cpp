#include "app/desktop/DesktopSignIn.h"

#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "game/core/Settings.h"

namespace app {
namespace {

// Its accounts are vouched for by the server that the game runs itself; a shared server on this machine, reached by
// a loopback address all the same, takes no word of the game's for them.
TEST(DesktopSignIn, IsOfferedOnlyAgainstTheGamesOwnServer) {
  const struct {
    const char* serverUrl;
    bool isServerOwn;
    bool isOffered;
  } cases[] = {
      {"http://127.0.0.1:9090/", true, true},
      {"http://127.0.0.1:8080/", false, false},
      {"http://localhost:8080/", false, false},
      {"https://game.example/", false, false},
  };
  for (const auto& server : cases) {
    engine::World world;
    world.Services().BindInstance<game::Settings>(std::make_shared<game::Settings>(
        game::Settings{.serverUrl = server.serverUrl, .isServerOwn = server.isServerOwn}));
    DesktopSignIn signIn;
    EXPECT_EQ(signIn.AvailabilityCode() == 0, server.isOffered) << server.serverUrl;
    if (!server.isOffered) {
      EXPECT_EQ(world.Await(signIn.SignIn()).errorStatus, "ServiceMissing") << server.serverUrl;
    }
  }
}

}  // namespace
}  // namespace app
