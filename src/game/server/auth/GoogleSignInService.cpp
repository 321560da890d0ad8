/*
 * Passes the web client id from the settings to the platform's Google sign-in, which
 * GoogleAccountAdapter requests when it finds the service unconfigured.
 */
#include "game/server/auth/GoogleSignInService.h"

#include "engine/di/Container.h"
#include "engine/platform/IGoogleSignIn.h"
#include "engine/platform/Phone.h"
#include "game/core/Settings.h"

namespace game {

void GoogleSignInService::Configure() {
  engine::PhoneService<engine::IGoogleSignIn>().Configure(
      {.webClientId = engine::Inject<Settings>()->googleWebClientId, .requestEmail = true, .requestIdToken = true});
}

}  // namespace game
