/*
 * Carries a Google sign-in from the platform's answer to the account check, and leads the player
 * back out to guest mode. The sign-in calls end in Complete, which drops failed attempts and
 * passes the address to HandOver; that shares it, stores it and starts PhpForEnterAccount. Leaving
 * clears the same places before the guest entry begins. The address and the token stay in this
 * component, where the account check reads them.
 */
#include "game/home/account/GoogleSignInAccount.h"

#include "engine/Engine.h"
#include "engine/platform/IGoogleSignIn.h"
#include "engine/platform/IMobileBackend.h"
#include "engine/platform/Phone.h"
#include "engine/platform/Preferences.h"
#include "game/core/Panels.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/Settings.h"
#include "game/home/NameSpaceMain.h"
#include "game/home/NewAllObjectInMainMenu.h"
#include "game/home/account/PhpForEnterAccount.h"
#include "game/home/account/PhpOnStart.h"
#include "game/server/auth/BackendSdkService.h"

namespace game {

namespace {

using engine::Prefs;

constexpr auto kStepDelay = 0.01s;
constexpr auto kPanelDelay = 0.1s;
constexpr auto kDeletePanelDelay = 0.2s;
constexpr int kLeaveFully = 0;
constexpr int kLeaveOnDevice = 1;

engine::IGoogleSignIn& Google() { return engine::PhoneService<engine::IGoogleSignIn>(); }

// The shared copy of the identity. It is kept apart from the component's own email and from the
// stored sign-in, so entering and leaving must update all of them.
void ShareIdentity(const std::string& email, const std::string& name) {
  engine::Get<NameSpaceMain>().emailNow = email;
  engine::Get<NameSpaceMain>().nameNow = name;
}

}  // namespace

REGISTER_COMPONENT(NewAppleSign);
REGISTER_COMPONENT(GoogleSignInAccount);

void NewAppleSign::Describe(engine::Schema<NewAppleSign>& schema) {
  schema.Handler("SignINApple", &NewAppleSign::SignINApple);
}

void GoogleSignInAccount::Describe(engine::Schema<GoogleSignInAccount>& schema) {
  using Self = GoogleSignInAccount;
  schema.Field("btnAndroid", &Self::_googleButton).Required();
  schema.Field("btnIos", &Self::_appleButton).Required();
  schema.Field("phpForEnterAccount", &Self::phpForEnterAccount).Required();
  schema.Field("panelEnterInAccount", &Self::_entryPanel).Required();
  schema.Field("panelTakoiIgrokEst", &Self::panelTakoiIgrokEst).Required();
  schema.Field("panelViUvereni", &Self::_leavePanel).Required();
  schema.Field("PanelViUvereniUdalitAccount", &Self::_deletePanel).Required();
  schema.Handler("SignInWithGoogle", &Self::SignInWithGoogle);
  schema.Handler("OnSignInSilently", &Self::OnSignInSilently);
  schema.Handler("OnGamesSignIn", &Self::OnGamesSignIn);
  schema.Handler("SignOutFromGoogle", &Self::SignOutFromGoogle);
  schema.Handler("OnDisconnect", &Self::OnDisconnect);
  schema.Handler("testemail", &Self::testemail);
  schema.Handler("ViityIzProfilay", &Self::ZapuskViitiIzProfilya);
  schema.Handler("ProvDlyaObnuleniya", &Self::ProvDlyaObnuleniya);
  schema.Handler("OpenPanelEnterInAccount", &Self::OpenPanelEnterInAccount);
  schema.Handler("OpenPanelViUvereni", &Self::OpenPanelViUvereni);
  schema.Handler("ZapuskOtkritPanelDeleteAccount", &Self::ZapuskOtkritPanelDeleteAccount);
}

void GoogleSignInAccount::OnCreate() {
  // The button is shown only when the platform reports the code 0.
  _googleButton->SetActive(Google().AvailabilityCode() == 0);
  _appleButton->SetActive(false);
}

// PhpForEnterAccount closes the entry panel through this shared reference, so it must be set
// before a player can enter.
void GoogleSignInAccount::OnStart() { engine::Get<NameSpaceMain>().newAllObjectInMainMenu->PanelVhod = _entryPanel; }

// The guard against a second tap is here and not in OnSignIn, which starts a sign-in whatever the
// flag says.
void GoogleSignInAccount::SignInWithGoogle() {
  if (!_signInInProgress) OnSignIn();
}

void GoogleSignInAccount::OnSignIn() {
  _signInInProgress = true;
  Complete(Google().SignIn());
}

void GoogleSignInAccount::OnSignInSilently() { Complete(Google().SignInSilently()); }

void GoogleSignInAccount::OnGamesSignIn() { Complete(Google().SignIn()); }

void GoogleSignInAccount::SignOutFromGoogle() const { Google().SignOut(); }

void GoogleSignInAccount::OnDisconnect() const { Google().Disconnect(); }

void GoogleSignInAccount::testemail(std::string address) {
  if (!engine::Inject<Settings>()->development) {
    engine::LogWarning("The test sign-in works only in a developer's run");
    return;
  }
  HandOver(std::move(address), "GG");
}

// The common end of the sign-in calls. It stores the token and hands the address over only if the
// platform reports success and gives an address.
engine::Routine GoogleSignInAccount::Complete(engine::Task<engine::SignInResult> signIn) {
  const engine::SignInResult user = co_await signIn;
  // Cleared before the outcome is examined, so that a cancelled or failed attempt leaves the
  // button usable.
  _signInInProgress = false;
  if (user.outcome != engine::SignInResult::Outcome::SignedIn || user.email.empty()) co_return;
  // Not awaited: the account check goes ahead whether or not the backend accepts the token.
  // Without a token or an authentication object this step is skipped.
  if (!user.idToken.empty() && _backendSdk->Auth()) SignInBackend(user.idToken);
  // Must precede HandOver, because the check that it starts sends this token along with the
  // address.
  idToken = user.idToken;
  HandOver(user.email, user.displayName);
}

// Catches its own failures, since Complete does not wait for the result and could not handle them.
engine::Task<> GoogleSignInAccount::SignInBackend(std::string idToken) const {
  try {
    co_await _backendSdk->Auth()->SignInWithGoogle(std::move(idToken));
  } catch (const std::exception& failure) {
    engine::LogError("The backend sign-in failed: {}", failure.what());
  }
}

// Memory is updated first, then the stored sign-in, and only then does the account check start,
// which reads the address from email.
engine::Routine GoogleSignInAccount::HandOver(std::string address, std::string displayName) {
  email = address;
  ShareIdentity(address, displayName);
  co_await engine::Wait(kStepDelay);
  Prefs().SetString(pref::kDisplayName, displayName);
  StoreSignIn(SignInMark::Email, address);
  co_await engine::Wait(kStepDelay);
  phpForEnterAccount->ZapuskProverliSeti(false);
}

// The address is cleared on the device before the guest entry starts. The unlinking on the server
// comes last and goes by the player's id, so it does not need the address that has just been
// forgotten.
engine::Routine GoogleSignInAccount::ZapuskViitiIzProfilya() {
  co_await engine::Wait(kStepDelay);
  ForgetAddress();
  ShareIdentity("", "");
  phpForEnterAccount->ZapuskProverliSeti(true);
  engine::Get<NameSpaceMain>().phpOnStart->ZapuskIzmenitUdalitpochtu();
}

// A value of 0 starts the full exit and returns at the next check. A value of 1 skips the exit and
// clears only the address and the stored mark. Other values do nothing.
engine::Routine GoogleSignInAccount::ProvDlyaObnuleniya(int way) {
  if (way == kLeaveFully) ZapuskViitiIzProfilya();
  if (way != kLeaveOnDevice) co_return;
  co_await engine::Wait(kStepDelay);
  ForgetAddress();
}

// Clears the address in memory and marks the stored sign-in as a guest's. The shared identity is
// left to the caller.
void GoogleSignInAccount::ForgetAddress() {
  email.clear();
  StoreSignIn(SignInMark::Guest, "");
}

void GoogleSignInAccount::OpenPanelEnterInAccount() { SetActiveLater(this, _entryPanel, true, kPanelDelay); }

void GoogleSignInAccount::OpenPanelViUvereni() { SetActiveLater(this, _leavePanel, true, kPanelDelay); }

// The first question closes at once, and the deletion question follows 0.2 seconds later.
void GoogleSignInAccount::ZapuskOtkritPanelDeleteAccount() {
  _leavePanel->SetActive(false);
  SetActiveLater(this, _deletePanel, true, kDeletePanelDelay);
}

}  // namespace game
