#include "app/desktop/DesktopSignIn.h"

#include "app/desktop/StandInOutcomes.h"
#include "engine/platform/Crypto.h"

namespace app {
namespace {

using engine::SignInResult;

constexpr auto kAccount = "reader@fablewick.example";

SignInResult Failure(std::string status, std::string message) {
  return {.errorStatus = std::move(status), .errorMessage = std::move(message)};
}

SignInResult AccountOf(const std::string& email) {
  return {.outcome = SignInResult::Outcome::SignedIn,
          .userId = engine::HashOf(email),
          .email = email,
          .displayName = email.substr(0, email.find('@')),
          .idToken = "desktop:" + email};
}

}  // namespace

engine::Task<SignInResult> DesktopSignIn::SignIn() {
  const std::optional<std::string> email = co_await ChooseAccount();
  if (!IsConfigured()) co_return Failure("DeveloperError", "sign-in has not been configured");
  if (engine::Get<StandInOutcomes>().Is("sign-in", "failed")) co_return Failure("NetworkError", "nobody answered");
  if (!email) co_return {.outcome = SignInResult::Outcome::Cancelled};
  _signedIn = AccountOf(*email);
  co_return *_signedIn;
}

engine::Task<SignInResult> DesktopSignIn::SignInSilently() {
  co_await engine::NextFrame();
  co_return _signedIn.value_or(Failure("SignInRequired", "no account is signed in"));
}

engine::Task<std::optional<std::string>> DesktopSignIn::ChooseAccount() {
  co_await engine::NextFrame();
  if (engine::Get<StandInOutcomes>().Is("sign-in", "cancelled")) co_return std::nullopt;
  co_return kAccount;
}

}  // namespace app
