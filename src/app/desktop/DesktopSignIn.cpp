/*
 * Signs a player in with a made-up account picked from a dialog. `SignIn` awaits `ChooseAccount`,
 * turns the address into a result with a token from `SignInVoucher`, and keeps it in `_signedIn`,
 * where `SignInSilently` finds it until `SignOut`. `VouchWithLocalServer` has to run before a
 * sign-in for its token to be filled.
 */
#include "app/desktop/DesktopSignIn.h"

#include "app/LaunchOptions.h"
#include "app/LocalServer.h"
#include "app/desktop/StandInOutcomes.h"
#include "engine/Engine.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Crypto.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "localserver/GameServer.h"

namespace app {
namespace {

using engine::SignInResult;

/// The identity token of a sign-in: the local server's assertion, when there is a local server.
struct SignInVoucher {
  // Unset until a server is registered; `AccountOf` then leaves the token blank instead of calling
  // it.
  std::function<std::string(const std::string& email)> vouch;
};

constexpr auto kPicker = "boot/desktop/account-picker";

SignInResult Failure(std::string status, std::string message) {
  return {.errorStatus = std::move(status), .errorMessage = std::move(message)};
}

SignInResult AccountOf(const std::string& email) {
  // The user id is a hash of the address, so picking the same account again gives the same user.
  // The display name is the part before the @, or the whole address if it has none.
  return {.outcome = SignInResult::Outcome::SignedIn,
          .userId = engine::HashOf(email),
          .email = email,
          .displayName = email.substr(0, email.find('@')),
          .idToken = engine::Get<SignInVoucher>().vouch ? engine::Get<SignInVoucher>().vouch(email) : ""};
}

}  // namespace

void VouchWithLocalServer(const localserver::GameServer& server) {
  // The server is held by reference, so it must outlive later sign-ins. A further call replaces
  // the server set before.
  engine::Get<SignInVoucher>().vouch = [&server](const std::string& email) {
    return server.VouchForSignIn(email, engine::Get<engine::AppInfo>().DeviceId());
  };
}

void VouchWithLocalServer(const LocalServer& server) {
  engine::Get<SignInVoucher>().vouch = [&server](const std::string& email) {
    // `Started` is called at sign-in and not on registration, so registering does not wait for the
    // server.
    return server.Started().VouchForSignIn(email, engine::Get<engine::AppInfo>().DeviceId());
  };
}

int DesktopSignIn::AvailabilityCode() const {
  constexpr int kServiceMissing = 1;
  // Only the game's own server takes its word for them: another server on this machine has a key of its own.
  return engine::Inject<game::Settings>()->isServerOwn ? 0 : kServiceMissing;
}

engine::Task<SignInResult> DesktopSignIn::SignIn() {
  if (AvailabilityCode() != 0)
    co_return Failure("ServiceMissing", "made-up accounts are for the game's own server only");
  const std::optional<std::string> email = co_await ChooseAccount();
  // Checked after the picker has closed, so this error takes precedence over a cancelled choice.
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
  if (engine::Get<StandInOutcomes>().Is("sign-in", "cancelled")) co_return std::nullopt;

  // The copies in the click handlers share one result with the task awaited below, so a click on
  // an account or on "Close" resumes it.
  const engine::Completion<std::optional<std::string>> choice;
  const auto picker = engine::Instantiate(engine::Library().BuiltIn<engine::Template>(kPicker));
  for (const auto& account : picker->FindDescendant("Buttons")->Children()) {
    const std::string email = account->GetInTree<engine::Text>()->GetText();
    account->Get<engine::Button>()->onClick.Add([choice, email] { choice.Resolve(email); });
  }
  picker->FindDescendant("Close")->Get<engine::Button>()->onClick.Add([choice] { choice.Resolve(std::nullopt); });
  const std::optional<std::string> email = co_await choice.AsTask();
  engine::Destroy(picker);
  co_return email;
}

}  // namespace app
