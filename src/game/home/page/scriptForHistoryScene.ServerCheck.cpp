/*
 * Runs an action once the server has answered a check, and shows the matching panel when it cannot
 * be run. RunAfterCheck and ShowNetworkError both write Lastmethods, so the newest assignment is
 * what a passed check or the repeat button runs. _panelExit holds the network-error panel's
 * closing, during which further answers are ignored, and _isLaunching keeps new checks from
 * starting and late ones from acting.
 */
#include "game/home/page/scriptForHistoryScene.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "game/core/Panels.h"
#include "game/core/ReplyText.h"
#include "game/home/NewAllObjectInMainMenu.h"
#include "game/home/page/NewBtnScriptForOpenHistoryScene.h"
#include "game/server/ApiException.h"
#include "game/server/endpoints/NetworkEndpoint.h"

namespace game {
namespace {

constexpr int ID_CHECKNETWORK_KEY = 1;
constexpr const char* kReplySeparator = "#####";
constexpr auto kPanelExit = 0.4s;

}  // namespace

void scriptForHistoryScene::RunAfterCheck(void (scriptForHistoryScene::*action)()) {
  if (_isLaunching) return;
  Lastmethods = [this, action] { (this->*action)(); };
  CheckNetwork();
}

engine::Task<> scriptForHistoryScene::CheckNetwork() {
  // Stays empty when the request throws, so it lacks the separator and takes the network-error
  // branch below.
  std::string reply;
  try {
    reply = CleanReply(co_await _apiClient->Network().CheckNetwork(ID_CHECKNETWORK_KEY));
  } catch (const ApiException& error) {
    engine::LogWarning("The server check failed: {}", error.what());
  }
  // Repeated taps start several checks, and only the first to end may pay and launch.
  if (IsDestroyed() || _isLaunching) co_return;

  if (!engine::Contains(reply, kReplySeparator)) {
    VkluchitOshibkuSeti();
  } else if (AnnouncesMaintenance(reply)) {
    ShowPanel(_buttons->panelTechnicalWork, allObjectInMainMenu->showPanel);
    _buttons->SetRestartsInteractable(true);
  } else {
    std::invoke(Action(Lastmethods));  // A copy, because the action may name its successor.
    _buttons->panelTechnicalWork->SetActive(false);
  }
}

void scriptForHistoryScene::VkluchitOshibkuSeti() {
  ShowPanel(_buttons->panelErrorNetwork, allObjectInMainMenu->showPanel);
  CanvasLegkoeZatemnenie->SetActive(false);
  _buttons->SetRestartsInteractable(true);
  if (CurrentSlot().StoryStatus == StoryStatus::COMPLETED) _buttons->BtnStartGame->SetInteractable(false);
}

void scriptForHistoryScene::ShowNetworkError(Action retry) {
  Lastmethods = std::move(retry);
  VkluchitOshibkuSeti();
}

void scriptForHistoryScene::PovtoritOshibkaSeti() {
  if (!_panelExit.IsRunning()) _panelExit = RepeatLastAction();
}

engine::Routine scriptForHistoryScene::RepeatLastAction() {
  co_await HidePanel(_buttons->panelErrorNetwork, allObjectInMainMenu->hidePanel, kPanelExit);
  // Copied as in CheckNetwork: the action may reach ShowNetworkError, which assigns Lastmethods
  // while the old action is still running.
  std::invoke(Action(Lastmethods));
}

void scriptForHistoryScene::ClosePanelOshibkaSeti() {
  // An answer already given stands: a close tapped while the panel is leaving for a repeat does
  // not cancel that repeat.
  if (_panelExit.IsRunning()) return;
  _panelExit = HidePanel(_buttons->panelErrorNetwork, allObjectInMainMenu->hidePanel, kPanelExit);
  if (_isLaunching) CallOffLaunch();
}

// This exit is not kept in _panelExit, so it does not hold up an answer to the network-error
// panel.
void scriptForHistoryScene::CloseTechnicalWork() const {
  HidePanel(_buttons->panelTechnicalWork, allObjectInMainMenu->hidePanel, kPanelExit);
}

}  // namespace game
