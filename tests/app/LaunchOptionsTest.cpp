/*
 * Checks how server and content addresses are normalised or refused, when a server started on this
 * machine fills in the addresses left unset, and which screen size strings parse.
 */
#include "app/LaunchOptions.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(LaunchOptions, PlainHttpServesOnlyForThisMachine) {
  LaunchOptions options;
  options.SetServer("game.example/api");
  // The server address is already set, so only the content address falls to the local server,
  // without its trailing slash.
  options.UseLocalServer("http://127.0.0.1:8080/");
  EXPECT_EQ(options.settings.serverUrl, "https://game.example/api/");
  EXPECT_EQ(options.settings.contentUrl, "http://127.0.0.1:8080");

  // Refused are plain http to another host, a host that merely begins with localhost, a loopback
  // address that is only the user part before an @, and a scheme other than http.
  for (const char* bad :
       {"http://game.example", "http://localhost.example", "http://127.0.0.1:80@game.example/", "file:///etc"}) {
    EXPECT_THROW(options.SetServer(bad), std::invalid_argument) << bad;
  }
}

// Only the server that the game starts itself has this device's disk; another on this machine is a shared one.
TEST(LaunchOptions, TheServerIsTheGamesOwnOnlyWhenTheGameStartsIt) {
  LaunchOptions shared;
  shared.SetServer("http://127.0.0.1:8080");
  shared.UseLocalServer("http://127.0.0.1:9090/");
  EXPECT_EQ(shared.settings.serverUrl, "http://127.0.0.1:8080/");
  EXPECT_FALSE(shared.settings.isServerOwn);

  LaunchOptions own;
  // A content host alone does not count as a server, so the local one is still taken and marked as
  // the game's own.
  own.SetContentHost("content.example");
  own.UseLocalServer("http://127.0.0.1:9090/");
  EXPECT_EQ(own.settings.serverUrl, "http://127.0.0.1:9090/");
  EXPECT_TRUE(own.settings.isServerOwn);
}

TEST(LaunchOptions, ScreenSizesAreChecked) {
  EXPECT_EQ(ParseScreenSize("1536x2048"), glm::ivec2(1536, 2048));
  // "0x0" has the right form, so zero sizes are refused as well as malformed text.
  for (const char* bad : {"", "1080", "0x0", "axb", "1080x2400x400"}) {
    EXPECT_THROW(ParseScreenSize(bad), std::invalid_argument) << bad;
  }
}

}  // namespace
}  // namespace app
