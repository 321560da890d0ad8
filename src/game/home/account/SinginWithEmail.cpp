/*
 * Recovers an account by e-mail through two server requests, each started by a button and held in
 * the one `_check` task. The first sends the address and, on the reply "true", swaps the address
 * step for the token step. The second sends the token and reads an account record from the reply,
 * which `RegainData` passes to the shared `PhpOnStart` to switch players. Known refusal words open
 * their own message windows; other failures open a general one for that step. `PhpOnStart` must
 * have registered itself in `NameSpaceMain` before a token is accepted.
 */
#include "game/home/account/SinginWithEmail.h"

#include "engine/Engine.h"
#include "engine/ui/TextInput.h"
#include "game/core/IL10nService.h"
#include "game/core/Lang.h"
#include "game/core/Panels.h"
#include "game/core/ReplyText.h"
#include "game/home/NameSpaceMain.h"
#include "game/home/NewAllObjectInMainMenu.h"
#include "game/home/account/AccountRecord.h"
#include "game/home/account/MessageContructorAccount.h"
#include "game/home/account/PhpOnStart.h"
#include "game/server/endpoints/AccountEndpoint.h"

namespace game {

namespace {

constexpr auto kCloseDelay = 0.3s;

/// A word with which the server refuses, and the window that explains it.
struct Refusal {
  std::string_view reply;
  void (MessageContructorAccount::*show)() const;
};

constexpr Refusal kAddressRefusals[] = {{"inMainDBIsNotFoundEmail", &MessageContructorAccount::ErrorNotFoundEmail},
                                        {"timeIsNotUp", &MessageContructorAccount::TimeIsNotUp}};

// The last three words share the window that `CheckToken` also shows when its request fails.
constexpr Refusal kTokenRefusals[] = {
    {"tokenIsInput", &MessageContructorAccount::TokenIsInput},
    {"tokenIsObsolete", &MessageContructorAccount::TokenIsObsolete},
    {"playerWithTokenWasNotFound", &MessageContructorAccount::PlayerWithTokenWasNotFound},
    {"notUpdateStatusToken", &MessageContructorAccount::ErrorChechToken},
    {"notUpdateOurId", &MessageContructorAccount::ErrorChechToken},
    {"notGetData", &MessageContructorAccount::ErrorChechToken}};

/// False when the reply is none of these. Only a refusal is logged: anything else may be an account's record.
bool ExplainRefusal(std::span<const Refusal> refusals, std::string_view reply,
                    const MessageContructorAccount& messages) {
  // The whole reply must equal the word, so a record that merely contains one of them is not taken
  // for a refusal.
  const auto refusal = std::ranges::find(refusals, reply, &Refusal::reply);
  if (refusal == refusals.end()) return false;
  engine::LogInfo("{}", reply);
  (messages.*refusal->show)();
  return true;
}

}  // namespace

REGISTER_COMPONENT(SinginWithEmail);

void SinginWithEmail::Describe(engine::Schema<SinginWithEmail>& schema) {
  schema.Field("PanelEnterEmail", &SinginWithEmail::_panel).Required();
  schema.Field("goImageEnterEmail", &SinginWithEmail::_addressStep).Required();
  schema.Field("goImageEnterToken", &SinginWithEmail::_tokenStep).Required();
  schema.Field("emailInput", &SinginWithEmail::_emailInput).Required();
  schema.Field("tokenInput", &SinginWithEmail::_tokenInput).Required();
  schema.Field("messagePanel", &SinginWithEmail::_messagePanel).Required();
  schema.Field("animShowThisPanel", &SinginWithEmail::_show).Required();
  schema.Field("animHideThisPanel", &SinginWithEmail::_hide).Required();
  schema.Handler("OpenPanelEnterEmail", &SinginWithEmail::OpenPanelEnterEmail);
  schema.Handler("SendEmailToCheck", &SinginWithEmail::SendEmailToCheck);
  schema.Handler("SendTokenToCheck", &SinginWithEmail::SendTokenToCheck);
  schema.Handler("ClosePanelEnterEmail", &SinginWithEmail::ClosePanelEnterEmail);
}

void SinginWithEmail::OpenPanelEnterEmail() {
  // A token typed on an earlier visit is cleared, and the address step is shown again because
  // `GoToTokenStep` hides it.
  _tokenInput->SetText("");
  _tokenStep->SetActive(false);
  ShowPanel(_addressStep, _show);
  ShowPanel(_panel, _show);
}

void SinginWithEmail::SendEmailToCheck() {
  // Both buttons test the same task, so neither can start a request while the other's is running.
  // The task also covers what follows the reply: the change of step here, and the whole of
  // `RegainData` after a token.
  if (_check.IsDone()) _check = CheckAccountRecovery();
}

void SinginWithEmail::SendTokenToCheck() {
  if (_check.IsDone()) _check = CheckToken();
}

engine::Routine SinginWithEmail::ClosePanelEnterEmail() {
  co_await engine::Wait(kCloseDelay);
  HidePanel(_panel, _hide);
}

engine::Task<> SinginWithEmail::CheckAccountRecovery() {
  try {
    const std::string reply = CleanReply(co_await _apiClient->Account().SendToAccountRecovery(
        PlayerId(), _emailInput->GetText(),
        LangTypeExtensions::GetLocale(engine::Inject<IL10nService>()->CurrentLang())));
    if (ExplainRefusal(kAddressRefusals, reply, Messages())) co_return;
    // Only "true" leads on to the token step. Anything else that is not a known refusal, an empty
    // reply included, is thrown to the handler below and ends in the general error window.
    if (reply != "true") throw std::runtime_error("the server's reply cannot be read");
  } catch (const std::exception& failure) {
    engine::LogInfo("error checking account: {}", failure.what());
    Messages().Error();
    co_return;
  }
  // Awaited outside the `try`, so the handler above covers only the request and its reply.
  co_await GoToTokenStep();
}

engine::Task<> SinginWithEmail::CheckToken() {
  // Copied before the request, because the field can be edited during the wait. The address sent
  // with the token is then the same one that is stored as the sign-in.
  const std::string address = _emailInput->GetText();
  AccountRecord record;
  try {
    const std::string reply = CleanReply(co_await _apiClient->Account().SendTokenToAccountRecovery(
        PlayerId(), _tokenInput->GetText(), DeviceId(), address));
    if (ExplainRefusal(kTokenRefusals, reply, Messages())) co_return;
    // Read inside the `try`, so an exception from reading the record ends in the same window as a
    // failed request.
    record = AccountRecord::OfRecovery(reply);
  } catch (const std::exception& failure) {
    engine::LogInfo("error checking account: {}", failure.what());
    Messages().ErrorChechToken();
    co_return;
  }
  co_await RegainData(record, address);
}

// The record and address are taken by value, so the coroutine keeps its own copies across its
// waits.
engine::Task<> SinginWithEmail::RegainData(AccountRecord record, std::string address) {
  auto& shared = engine::Get<NameSpaceMain>();
  const auto controller = shared.phpOnStart;
  const auto panels = controller->allObjectInMainMenu;
  panels->ShowDimming();
  panels->PanelVhod->SetActive(false);
  HidePanel(_tokenStep, _hide);
  // Not awaited: the panel closes after its delay while the switch of player goes on.
  ClosePanelEnterEmail();

  // A blocked account, or one in use on another device, still becomes this device's player below,
  // but no e-mail sign-in is stored for it.
  const bool isPlayable = !record.isBlocked && !record.isOnOtherDevice;
  if (isPlayable) {
    StoreSignIn(SignInMark::Email, address);
    shared.emailNow = address;
  }
  // Everything after this waits for the switch to end, so the balances and the success message
  // belong to the new player.
  co_await controller->SwitchToPlayer(record);

  panels->startHideCanvasLekoeZatemnenie();
  // The two flags are tested separately, so a record with both set opens both panels. With either
  // one set, the sign-in buttons, the balances and the success message are skipped.
  if (record.isBlocked) panels->PanelAccountBlock->SetActive(true);
  if (record.isOnOtherDevice) panels->PanelObnulenie->SetActive(true);
  if (!isPlayable) co_return;
  controller->ShowSignedIn(true);
  controller->RefreshBalances();
  Messages().DataRecovered();
}

engine::Routine SinginWithEmail::GoToTokenStep() {
  // The wait keeps the two steps from overlapping: the token step appears only when hiding the
  // address step has ended.
  co_await HidePanel(_addressStep, _hide);
  ShowPanel(_tokenStep, _show);
}

MessageContructorAccount SinginWithEmail::Messages() const {
  return MessageContructorAccount({.window = _messagePanel, .parent = GetNode()});
}

}  // namespace game
