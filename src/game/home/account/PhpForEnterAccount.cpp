/*
 * Takes the player into the game as a guest or with an address. A guest enters directly, while a
 * signed-in player is first checked against the holder of the address on the server. An address
 * without a holder is linked to this player, one's own address lets the player in, and another
 * player's address opens a panel with the choice. Failed requests offer a retry of the same step.
 */
#include "game/home/account/PhpForEnterAccount.h"

#include "engine/Engine.h"
#include "game/core/ReplyText.h"
#include "game/economy/NewBuyInShopResources.h"
#include "game/home/NameSpaceMain.h"
#include "game/home/NewAllObjectInMainMenu.h"
#include "game/home/account/GoogleSignInAccount.h"
#include "game/home/account/PhpOnStart.h"
#include "game/server/endpoints/EmailEndpoint.h"

namespace game {

namespace {

PhpOnStart& Controller() { return *engine::Get<NameSpaceMain>().phpOnStart; }

NewAllObjectInMainMenu& Panels() { return *Controller().allObjectInMainMenu; }

// The common end of both entries: shows the sign-in state, then refreshes the balances.
void Enter(bool isSignedIn) {
  Controller().ShowSignedIn(isSignedIn);
  Controller().newBuyInShopResources->getBriliantfromDB();
  Controller().RefreshBalancesAfterBlockCheck();
}

void EnterSignedIn() {
  engine::Get<NameSpaceMain>().JsonAction = JsonAction::Update;
  Panels().HideDimmingAtOnce();
  Enter(true);
}

}  // namespace

REGISTER_COMPONENT(PhpForEnterAccount);

void PhpForEnterAccount::Describe(engine::Schema<PhpForEnterAccount>& schema) {
  schema.Field("googleSignInAccount", &PhpForEnterAccount::_signIn).Required();
}

// The guest flag is stored before the check starts because SaveEmail later derives its last
// argument from it.
void PhpForEnterAccount::ZapuskProverliSeti(bool guest) {
  Panels().PanelVhod->SetActive(false);
  _isGuest = guest;
  if (!guest) {
    Proverkaemail();
    return;
  }
  Enter(false);
  Controller().ProverkaBlockAccount();
}

// The reply is either "noemail" or the holder's player id, so "42" means that player 42 holds the
// address. A reply that cannot be read as a number goes the same way as a failed request.
engine::Task<> PhpForEnterAccount::Proverkaemail() {
  Panels().ShowDimming();
  std::optional<int> holder;
  try {
    const std::string reply =
        co_await _apiClient->Email().EmailCheck(_signIn->email, PlayerId(), DeviceId(), _signIn->idToken);
    if (CleanAsciiReply(reply) != "noemail") holder = engine::ParseInt(CleanReply(reply));
  } catch (const std::exception& failure) {
    OfferRetry(failure, &PhpForEnterAccount::Proverkaemail);
    co_return;
  }
  if (!holder) {
    SaveEmail();
    co_return;
  }
  // Stored before the panel opens, since the takeover and the unlinking offered from there act on
  // this id.
  _signIn->idOldPhone = *holder;
  if (*holder == PlayerId()) {
    EnterSignedIn();
    Controller().ProverkaBlockAccount();
  } else {
    Panels().HideDimmingAtOnce();
    _signIn->panelTakoiIgrokEst->SetActive(true);
  }
}

engine::Task<> PhpForEnterAccount::SaveEmail() {
  try {
    const std::string reply = co_await _apiClient->Email().SaveEmail(PlayerId(), _signIn->email, _isGuest ? "0" : "1");
    // An empty reply counts as a failure, so the player does not enter as signed in without a
    // linked address.
    if (CleanReply(reply).empty()) throw std::runtime_error("the server did not link the address");
  } catch (const std::exception& failure) {
    OfferRetry(failure, &PhpForEnterAccount::SaveEmail);
    co_return;
  }
  EnterSignedIn();
}

// The step is passed as a member pointer and runs again from its beginning when the player
// retries. It reads the address afresh from the sign-in component.
void PhpForEnterAccount::OfferRetry(const std::exception& failure, Step retry) {
  engine::LogError("{}", failure.what());
  Panels().ShowNetworkError([self = engine::Ref(this), retry] { (*self.*retry)(); });
  Panels().HideDimmingAtOnce();
}

}  // namespace game
