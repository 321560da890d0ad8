/*
 * Makes sure the server answers before running an action that needs it, and keeps that action in
 * Lastmethods so that a retry can run it later. Both checks go on to StartLastMethod on success
 * and to the network error on failure; the retry may first ask the server about the device.
 * Separately, a maintenance countdown runs from a stored deadline and ends by turning taps off and
 * handing over to the exit message.
 */
#include "game/story/controller/MyInk.h"
#include "engine/Engine.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Text.h"
#include "game/core/Device.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/ReplyText.h"
#include "game/economy/ServerClock.h"
#include "game/server/ApiException.h"
#include "game/server/IGameApiClient.h"
#include "game/server/endpoints/AccountEndpoint.h"
#include "game/server/endpoints/NetworkEndpoint.h"
#include "game/story/controller/MessageContructor.h"
#include "game/story/tap/TurnOnOffTapMouseConstructor.h"

namespace game {
namespace {
constexpr auto kMaintenanceNotice = 5min;
constexpr StoredDate kMaintenanceDeadline{std::to_array(pref::kMaintenanceStart)};
}  // namespace

void MyInk::DescribeNetwork(engine::Schema<MyInk>& schema) {
  schema.Field("TextTechnicalWork", &MyInk::TextTechnicalWork);
  schema.Handler("ProverkaNetworkReklama", &MyInk::ProverkaNetworkReklama);
  schema.Handler("PovtoritLeistvie", &MyInk::PovtorProverkiSeti);
  schema.Handler("GetproverkaTelefona", &MyInk::GetproverkaTelefona);
  schema.Handler("TimerTechicalWork", &MyInk::TimerTechicalWork);
  schema.Handler("StartOtchetTimerTechnical", &MyInk::StartOtchetTimerTechnical);
}

engine::Task<bool> MyInk::ServerAnswers() const {
  // Only an ApiException becomes a false; any other exception travels on to the caller.
  try {
    co_await _apiClient->Network().CheckNetwork();
    co_return true;
  } catch (const ApiException& failure) {
    engine::LogWarning("The server does not answer: {}", failure.what());
  }
  co_return false;
}

engine::Routine MyInk::CheckNetwork() {
  if (!co_await ServerAnswers()) co_return VkluchitOshibkuSeti();
  StartLastMethod();
}

engine::Routine MyInk::PovtorProverkiSeti() {
  if (!co_await ServerAnswers()) co_return VkluchitOshibkuSeti();
  // With this flag up, an answer from the server is enough and the device check is skipped.
  if (otkluchitProverkuTelefonaKonecSerii) co_return StartLastMethod();
  GetproverkaTelefona();
}

engine::Routine MyInk::GetproverkaTelefona() {
  std::string reply;
  try {
    reply = co_await _apiClient->Account().CheckHowSigin(IdForserver);
  } catch (const ApiException&) {
    co_return VkluchitOshibkuSeti();
  }
  const auto state = static_cast<DeviceState>(engine::ParseInt(CleanReply(reply)));
  // A guest or linked device goes on, another device brings up the panel below, and any other
  // number does nothing.
  if (state == DeviceState::Guest || state == DeviceState::Linked) StartLastMethod();
  if (state == DeviceState::OnOtherDevice) allobjectInGames.PanelObnulenieInk->SetActive(true);
}

void MyInk::ProverkaNetworkReklama() {
  // Stored before the check starts, because CheckNetwork finishes by starting the last method.
  Lastmethods = [this] { OtkritReklamu(); };
  // A second tap during the check must not open a second offer.
  Restart(CheckNetwork());
}

void MyInk::OfferRetry(std::function<void()> action) {
  // Nothing runs yet and the server isn't asked: the action waits until the player retries.
  Lastmethods = std::move(action);
  VkluchitOshibkuSeti();
}

void MyInk::VkluchitOshibkuSeti() { messageContructor->NetworkError(); }

void MyInk::OtkritReklamu() { messageContructor->ShowAds(); }

void MyInk::OtkritPanelNagraduZaReklamu() { messageContructor->GetRewardForAds(); }

void MyInk::TimerTechicalWork() {
  // A moment is stored, not a remaining time. Written at 12:00, it reads 12:05, so a countdown
  // started again at 12:03 has two minutes left.
  kMaintenanceDeadline.Write(TimeUtils::NowMoment() + kMaintenanceNotice);
  Restart(StartOtchetTimerTechnical());
}

engine::Routine MyInk::StartOtchetTimerTechnical() {
  // The deadline is read anew every second, so a changed one is picked up on the next pass, and
  // the loop ends when none is stored.
  while (const auto deadline = kMaintenanceDeadline.Read()) {
    const TimeUtils::Moment now = TimeUtils::NowMoment();
    if (*deadline <= now) {
      EnableMouseTap->TurnOffTap();
      co_return messageContructor->TechnicalWorkAndExitGame();
    }
    const std::string timeLeft = TimeUtils::SecondsToHHMMSS(SecondsUntil(*deadline, now));
    if (TextTechnicalWork) TextTechnicalWork->SetText(stringTechnicalWork + "\n\n" + timeLeft);
    co_await engine::Wait(1s);
  }
}

}  // namespace game
