#pragma once

#include <optional>

#include "engine/platform/IGoogleSignIn.h"

namespace localserver {
class GameServer;
}

namespace app {

class LocalServer;

/// Has the local server vouch for the sign-ins of the made-up accounts, as a deployment's server would verify the
/// platform's identity token. Without it a sign-in carries no proof, and the server takes no account over for it.
void VouchWithLocalServer(const localserver::GameServer& server);
/// The same for a server that may still be starting: a sign-in waits for it.
void VouchWithLocalServer(const LocalServer& server);

/// Lets the player pick a made-up account. Those prove nothing but what the game's own server vouches for, so it is
/// available only against that server.
class DesktopSignIn : public engine::IGoogleSignIn {
 public:
  void Configure(engine::SignInOptions options) override { _options = std::move(options); }
  bool IsConfigured() const override { return _options.has_value(); }
  int AvailabilityCode() const override;

  engine::Task<engine::SignInResult> SignIn() override;
  engine::Task<engine::SignInResult> SignInSilently() override;
  void SignOut() override { _signedIn.reset(); }
  void Disconnect() override { SignOut(); }

 private:
  /// The address of the account that the player picks; nothing when they back out.
  engine::Task<std::optional<std::string>> ChooseAccount();

  std::optional<engine::SignInOptions> _options;
  std::optional<engine::SignInResult> _signedIn;
};

}  // namespace app
