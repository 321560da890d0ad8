/*
 * Ties the login and sign-in services to the container that injects them elsewhere. Four are bound
 * under an interface, so code that injects those names the interface, while both repositories and
 * AuthUserService are bound as themselves.
 */
#include "game/server/auth/AuthInstaller.h"

#include "game/server/auth/AuthUserService.h"
#include "game/server/auth/BackendSdkService.h"
#include "game/server/auth/GoogleAccountAdapter.h"
#include "game/server/auth/GoogleSignInService.h"
#include "game/server/auth/TokenResolver.h"

namespace game {

void AuthInstaller::InstallBindings(engine::Container& container) {
  container.Bind<BackendSdkService, IBackendSdkService>();
  container.Bind<GoogleSignInService, IGoogleSignInService>();
  container.Bind<TokenResolver, IApiTokenResolver>();
  container.Bind<AuthUserRepository>();
  container.Bind<AccountRepository>();
  container.Bind<GoogleAccountAdapter, IAccountAdapter>();
  container.Bind<AuthUserService>();
}

}  // namespace game
