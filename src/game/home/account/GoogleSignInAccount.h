#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/di/Container.h"
#include "engine/scene/Component.h"

namespace engine {
struct SignInResult;
}

namespace game {

class IBackendSdkService;
class PhpForEnterAccount;

/// Stands behind the Apple sign-in button, which stays hidden: the game has no such sign-in.
class NewAppleSign : public engine::Component {
 public:
  static void Describe(engine::Schema<NewAppleSign>& schema);

  void SignINApple() {}
};

/// Signs the player in with a Google account or out into guest mode, notes that on the device, and
/// hands over to `PhpForEnterAccount`. It also opens the account screen's panels.
class GoogleSignInAccount : public engine::Component {
 public:
  static void Describe(engine::Schema<GoogleSignInAccount>& schema);

  /// Does nothing while a sign-in is running.
  void SignInWithGoogle();
  void OnSignIn();
  void OnSignInSilently();
  void OnGamesSignIn();
  // These two concern only the platform's sign-in, and nothing stored.
  void SignOutFromGoogle() const;
  void OnDisconnect() const;
  /// Signs in as any address, without the platform. It works in a developer's run only.
  void testemail(std::string address);

  /// Leaves the profile: forgets the address, unlinks it on the server and goes on as a guest.
  engine::Routine ZapuskViitiIzProfilya();
  /// 0 leaves the profile as above; 1 only forgets the address on this device.
  engine::Routine ProvDlyaObnuleniya(int way);

  void OpenPanelEnterInAccount();
  /// Opens the question whether to sign out, from which the account can also be deleted.
  void OpenPanelViUvereni();
  void ZapuskOtkritPanelDeleteAccount();

  engine::Ref<PhpForEnterAccount> phpForEnterAccount;
  /// Says that the address belongs to an older player, and offers that player's progress.
  engine::Ref<engine::Node> panelTakoiIgrokEst;
  int idOldPhone = 0;  ///< The player who holds the signed-in address.
  std::string email;   ///< Empty when signed out.
  /// The platform's proof of the sign-in with `email`, which the server asks for before it gives the account away.
  std::string idToken;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  engine::Routine Complete(engine::Task<engine::SignInResult> signIn);
  engine::Task<> SignInBackend(std::string idToken) const;
  engine::Routine HandOver(std::string address, std::string displayName);
  void ForgetAddress();

  engine::Inject<IBackendSdkService> _backendSdk;
  engine::Ref<engine::Node> _googleButton;
  engine::Ref<engine::Node> _appleButton;
  engine::Ref<engine::Node> _entryPanel;
  engine::Ref<engine::Node> _leavePanel;
  engine::Ref<engine::Node> _deletePanel;
  bool _signInInProgress = false;
};

}  // namespace game
