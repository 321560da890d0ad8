/*
 * Runs the Google sign-in and turns its result into credentials or an AdapterException. SignIn()
 * configures the platform service on first need, and _signed carries the last outcome from one
 * call to the next, which decides whether a silent attempt comes first.
 */
#include "game/server/auth/GoogleAccountAdapter.h"

#include "engine/base/Log.h"
#include "engine/platform/IGoogleSignIn.h"
#include "engine/platform/Phone.h"
#include "game/core/utils/Collections.h"
#include "game/server/auth/GoogleSignInService.h"

namespace game {

namespace {

using Outcome = engine::SignInResult::Outcome;

engine::IGoogleSignIn& Google() { return engine::PhoneService<engine::IGoogleSignIn>(); }

AdapterException FailureOf(const engine::SignInResult& result) {
  // Only this case sets Cancelled, so a caller can tell a player who backed out from a real error.
  if (result.outcome == Outcome::Cancelled) return AdapterException("Canceled", true);
  if (result.errorStatus.empty() && result.errorMessage.empty()) return AdapterException("Empty Exception");
  return AdapterException(
      fmt::format("OnAuthenticationFinished Error: {} {}", result.errorStatus, result.errorMessage));
}

}  // namespace

void AccountCredentials::AddParam(const std::string& key, std::string value) {
  DictionaryExtensions::AddAll(AccountParams, {{key, std::move(value)}});
}

engine::Task<AccountCredentials> GoogleAccountAdapter::SignIn() {
  if (!Google().IsConfigured()) _signInService->Configure();

  engine::SignInResult result;
  if (_signed) result = co_await Google().SignInSilently();
  // Runs when the silent attempt failed or was skipped. In the skipped case result is still
  // default-made, so its default outcome must not be SignedIn.
  if (result.outcome != Outcome::SignedIn) result = co_await Google().SignIn();

  // A failure clears the flag as well, so the next call goes straight to asking the player.
  _signed = result.outcome == Outcome::SignedIn;
  if (!_signed) throw FailureOf(result);
  AccountCredentials credentials{.AccountLogin = result.userId, .AccountType = AccountType::GOOGLE};
  credentials.AddParam("idToken", result.idToken);
  co_return credentials;
}

engine::Task<> GoogleAccountAdapter::SignOut() {
  // Cleared before the platform call, so the next SignIn() asks the player even if that call
  // throws.
  _signed = false;
  Google().SignOut();
  co_return;
}

int GoogleAccountAdapter::GetPlayServicesAvailabilityCode() {
  try {
    return Google().AvailabilityCode();
  } catch (const std::exception& failure) {
    engine::LogInfo("Error on detect PlayService availability :{}", failure.what());
    return -1;
  }
}

}  // namespace game
