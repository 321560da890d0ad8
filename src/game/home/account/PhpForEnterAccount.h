#pragma once

#include "engine/async/Task.h"
#include "engine/di/Container.h"
#include "engine/scene/Component.h"

namespace game {

class GoogleSignInAccount;
class IGameApiClient;

/// What follows once the player has chosen to enter as a guest or with an e-mail address.
class PhpForEnterAccount : public engine::Component {
 public:
  static void Describe(engine::Schema<PhpForEnterAccount>& schema);

  /// The entry.
  void ZapuskProverliSeti(bool guest);
  /// Asks who holds the signed-in address: nobody, this player, or an older one.
  engine::Task<> Proverkaemail();
  /// Links the signed-in address to this player.
  engine::Task<> SaveEmail();

 private:
  using Step = engine::Task<> (PhpForEnterAccount::*)();

  void OfferRetry(const std::exception& failure, Step retry);

  engine::Inject<IGameApiClient> _apiClient;
  engine::Ref<GoogleSignInAccount> _signIn;
  bool _isGuest = false;
};

}  // namespace game
