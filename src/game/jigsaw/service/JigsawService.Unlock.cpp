/*
 * Carries a puzzle from locked to paid, finished and replayed, keeping the local progress records
 * and the saved emerald balance in step with the server's replies. Paying and watching adverts
 * both end in `StoreProgress`, from which prices and remaining adverts are then worked out. A
 * failed server call is withdrawn from `ServerTroubles`, logged and turned into a status, so
 * callers must look at the status as well as expect exceptions. Finishing and replaying change the
 * local record first and then ask the server to store it.
 */
#include "game/jigsaw/service/JigsawService.h"
#include "engine/Engine.h"
#include "engine/platform/Preferences.h"
#include "game/core/Device.h"
#include "game/core/IL10nService.h"
#include "game/economy/NewBuyInShopResources.h"
#include "game/economy/ads/IAdService.h"
#include "game/home/ScriptForShopBarFortuneWell.h"
#include "game/jigsaw/api/JigsawsEndpoint.h"
#include "game/jigsaw/service/IJigsawGameplay.h"
#include "game/jigsaw/service/JigsawFactory.h"
#include "game/jigsaw/service/JigsawRules.h"
#include "game/server/IGameApiClient.h"
#include "game/server/ServerTrouble.h"
#include "game/ui/dialogs/DialogService.h"
#include "game/ui/dialogs/WaitingDialog.h"

namespace game {

namespace {
constexpr const char* kFailureTitle = "JigsawFailure";
}  // namespace

std::string JigsawService::Text(const char* key) const {
  return _l10NService->TableMessage(LOCALIZATION_TABLE_NAME, key);
}

void JigsawService::ShowFailure(const char* textKey) { _dialogService->ShowAlert(Text(kFailureTitle), Text(textKey)); }

// Advert views already counted lower the price: at 100 emeralds and 3 adverts, one view leaves
// 66.67, rounded up to 67. An unknown puzzle gives 0, which does not mean free; `PayBrilliants`
// rejects it before looking at the price.
int JigsawService::GetBrilliantPrice(const std::string& puzzleId) {
  const std::shared_ptr<JigsawProgress> progress = GetOrCreateProgress(puzzleId);
  const JigsawMeta* meta = GetJigsawResponse(puzzleId);
  if (!meta) return 0;
  return JigsawUnlockPrice(meta->BrilliantCost, meta->AdCost, progress->ShowedAdCount);
}

// Gives the bare difference as text. For an unknown puzzle the cost counts as 0, so the result can
// be negative; `OffersAdverts` is false in that case.
std::string JigsawService::GetRemainingAds(const std::string& puzzleId) {
  const std::shared_ptr<JigsawProgress> progress = GetOrCreateProgress(puzzleId);
  const JigsawMeta* meta = GetJigsawResponse(puzzleId);
  return std::to_string(JigsawRemainingAds(meta ? meta->AdCost : 0, progress->ShowedAdCount));
}

bool JigsawService::OffersAdverts(const std::string& puzzleId) {
  const JigsawMeta* meta = GetJigsawResponse(puzzleId);
  // False as soon as the views reach the cost: 3 needed and 3 shown leave 0.
  return meta && JigsawRemainingAds(meta->AdCost, GetOrCreateProgress(puzzleId)->ShowedAdCount) > 0;
}

engine::Task<BuyJigsawStatus> JigsawService::PayBrilliants(std::string puzzleId) {
  if (!GetJigsawResponse(puzzleId)) co_return BuyJigsawStatus::FAILED;
  // The saved balance is checked first to spare a pointless request. A balance equal to the price
  // passes: 67 emeralds buy a puzzle at 67. The server still has the last word through the reply's
  // status.
  if (GetBrilliantPrice(puzzleId) > engine::Prefs().GetInt(BRILLIANT_SAVE_KEY)) {
    co_return BuyJigsawStatus::NOT_ENOUGH_BRILLIANTS;
  }
  std::optional<BuyJigsawResponse> reply;
  try {
    reply = co_await _apiClient->Jigsaws().BuyJigsaw(PlayerId(), DeviceId(), puzzleId);
  } catch (const std::exception& failure) {
    engine::Get<ServerTroubles>().Withdraw(failure);  // The panel tells it in words of its own.
    engine::LogWarning("The puzzle {} could not be bought: {}", puzzleId, failure.what());
    co_return BuyJigsawStatus::FAILED;
  }
  // The call went through but gave no readable reply. This lies outside the `try`, so it reaches
  // the caller as an exception and not as `FAILED`.
  if (!reply) throw std::runtime_error("the reply of buyJigsaw could not be read");
  if (reply->Status == BuyJigsawStatus::SUCCESS) {
    if (!reply->JigsawProgress) throw std::runtime_error("buyJigsaw answered without the puzzle's record");
    HandleSuccessPayment(*reply);
  }
  co_return reply->Status;
}

// Takes the new balance from the server instead of subtracting the price here. The reply must
// contain a progress record, which `PayBrilliants` checks before calling. The panel is optional,
// so the balance is saved whether or not there is one to animate.
void JigsawService::HandleSuccessPayment(const BuyJigsawResponse& response) {
  engine::Prefs().SetInt(BRILLIANT_SAVE_KEY, response.Brilliants);
  engine::Prefs().Save();
  if (CurrencyPanel) CurrencyPanel->newBuyInShopResources->UpdateBrilliantsWithAnimation(response.Brilliants);
  StoreProgress(*response.JigsawProgress);
}

// An advert counts only after two steps: it is shown to the end with `Success`, then reported to
// the server, whose reply brings the new view count.
engine::Task<AdJigsawResponse> JigsawService::ShowAd(std::string puzzleId) {
  if (!_adService->HasRewarded()) {
    // Expects the caller to have the waiting dialog up. It makes way for the advert dialog and
    // returns before either early exit, so the caller can hide it the same way on every path.
    _waitingDialog->Hide();
    const AdWaitingDialogStatus waited = co_await _adService->ShowWaitingAdDialog();
    _waitingDialog->Show();
    if (waited == AdWaitingDialogStatus::NOT_LOADED) co_return AdJigsawResponse{.Status = AdJigsawStatus::FAILED};
    // Closing the dialog is the player's choice and is reported apart from a failure to load.
    if (waited == AdWaitingDialogStatus::CLOSED) co_return AdJigsawResponse{.Status = AdJigsawStatus::IGNORE};
  }
  // Starts as failed, so an exception from the advert service takes the same exit as an advert
  // that did not succeed.
  AdStatus shown = AdStatus::Failed;
  try {
    shown = co_await _adService->ShowRewarded();
  } catch (const std::exception& failure) {
    engine::LogWarning("The advert for puzzle {} failed: {}", puzzleId, failure.what());
  }
  if (shown != AdStatus::Success) co_return AdJigsawResponse{.Status = AdJigsawStatus::FAILED};

  std::optional<AdJigsawResponse> reply;
  try {
    reply = co_await _apiClient->Jigsaws().ShowAd(PlayerId(), DeviceId(), puzzleId);
  } catch (const std::exception& failure) {
    engine::Get<ServerTroubles>().Withdraw(failure);
    engine::LogWarning("The advert for puzzle {} was not counted: {}", puzzleId, failure.what());
    co_return AdJigsawResponse{.Status = AdJigsawStatus::FAILED};
  }
  if (!reply) throw std::runtime_error("the reply of showJigsawAd could not be read");
  // Every status other than `FAILED` must bring a record. It is stored before returning, so a
  // caller that asks for the price next gets the lowered one.
  if (reply->Status != AdJigsawStatus::FAILED) {
    if (!reply->JigsawProgress) throw std::runtime_error("showJigsawAd answered without the puzzle's record");
    StoreProgress(*reply->JigsawProgress);
  }
  co_return *reply;
}

engine::Task<SaveProgressResponse> JigsawService::SetAvailableJigsaw(std::string puzzleId) {
  std::optional<SaveProgressResponse> reply;
  try {
    reply = co_await _apiClient->Jigsaws().SetAvailableJigsaw(PlayerId(), DeviceId(), puzzleId);
  } catch (const std::exception& failure) {
    engine::Get<ServerTroubles>().Withdraw(failure);
    engine::LogWarning("The puzzle {} could not be set back: {}", puzzleId, failure.what());
  }
  // Covers both a failed call and an unreadable reply. Unlike buying, neither throws here, and
  // this method leaves the local record alone.
  if (!reply) co_return SaveProgressResponse{.Status = SaveProgressStatus::UNEXPECTED_ERROR};
  // Only the status goes back; `Completed` is not touched, so a replayed puzzle keeps its mark of
  // having been finished.
  if (reply->Status == SaveProgressStatus::SUCCESS) GetOrCreateProgress(puzzleId)->Status = JigsawStatus::AVAILABLE;
  co_return *reply;
}

engine::Task<SaveProgressResponse> JigsawService::SetCompleteJigsaw(std::string puzzleId) {
  std::optional<SaveProgressResponse> reply;
  try {
    reply = co_await _apiClient->Jigsaws().SetCompleteJigsaw(PlayerId(), DeviceId(), puzzleId);
  } catch (const std::exception& failure) {
    engine::Get<ServerTroubles>().Withdraw(failure);
    engine::LogWarning("The completion of puzzle {} was not stored: {}", puzzleId, failure.what());
  }
  if (!reply) co_return SaveProgressResponse{.Status = SaveProgressStatus::UNEXPECTED_ERROR};
  if (reply->Status == SaveProgressStatus::SUCCESS) {
    const std::shared_ptr<JigsawProgress> progress = GetOrCreateProgress(puzzleId);
    progress->Completed = true;
    progress->Status = JigsawStatus::COMPLETE;
  }
  co_return *reply;
}

// The local status changes before the server answers, and the result tells whether the server
// stored it. The waiting dialog is hidden before the failure alert opens, so it does not cover it.
engine::Task<bool> JigsawService::ReplayJigsaw(std::string puzzleId) {
  _waitingDialog->Show();
  GetOrCreateProgress(puzzleId)->Status = JigsawStatus::AVAILABLE;
  const SaveProgressResponse reply = co_await SetAvailableJigsaw(puzzleId);
  _waitingDialog->Hide();
  if (reply.Status == SaveProgressStatus::SUCCESS) co_return true;
  ShowFailedSaveProgressDialog({});
  co_return false;
}

// Marks the puzzle complete locally before asking the server, so the finish shows even when
// storing it fails. The firework is not awaited and plays while the request runs.
engine::Task<> JigsawService::FinishJigsaw(std::string puzzleId) {
  _waitingDialog->Show();
  const std::shared_ptr<JigsawProgress> progress = GetOrCreateProgress(puzzleId);
  progress->Completed = true;
  progress->Status = JigsawStatus::COMPLETE;
  _jigsawFactory->CreateFirework();

  // Runs when the failure alert is closed and repeats the whole method, firework included. The
  // weak pointer keeps an open alert from holding the service alive.
  const auto retry = [service = weak_from_this(), puzzleId] {
    if (const auto self = service.lock()) self->FinishJigsaw(puzzleId);
  };
  try {
    const SaveProgressResponse reply = co_await SetCompleteJigsaw(puzzleId);
    if (reply.Status != SaveProgressStatus::SUCCESS) ShowFailedSaveProgressDialog(retry);
    // Independent of the status test above; a reward of 0 opens no alert.
    if (reply.Reward >= 1) ShowRewardAlert(reply);
  } catch (const std::exception& failure) {
    engine::LogError("The completion of puzzle {} failed: {}", puzzleId, failure.what());
    ShowFailedSaveProgressDialog(retry);
  }

  // The buttons are refreshed after a failed save too, since the local record already says
  // complete. The controller is tested after the wait, because the scene may have closed
  // meanwhile.
  if (const auto info = co_await EnsurePuzzleInfoLoaded(puzzleId); info && _gameplayController) {
    _gameplayController->UpdateUIButtons(PrepareSettingsPackage(puzzleId, *info));
  }
  _waitingDialog->Hide();
}

void JigsawService::ShowRewardAlert(const SaveProgressResponse& response) {
  const std::string title = Text("titleRewardJigsawAlert");
  const std::string body = _l10NService->TableMessage(LOCALIZATION_TABLE_NAME, "descriptionRewardJigsawAlert",
                                                      {{"reward", std::to_string(response.Reward)}});
  // The new balance is saved and animated only when the alert's button is pressed; until then the
  // preferences keep the old one.
  _jigsawFactory->ShowRewardAlert(title, body, [service = weak_from_this(), total = response.Brilliants] {
    if (const auto self = service.lock()) self->ShowAddingBrilliantsAnimation(total);
  });
}

// `brilliants` is the new total, not the amount added, so running this twice with the same value
// does not credit the reward twice.
void JigsawService::ShowAddingBrilliantsAnimation(int brilliants) {
  engine::Prefs().SetInt(BRILLIANT_SAVE_KEY, brilliants);
  engine::Prefs().Save();
  if (CurrencyPanel) CurrencyPanel->newBuyInShopResources->UpdateBrilliantsWithAnimation(brilliants);
}

// `onClose` is what follows the alert: `FinishJigsaw` passes its retry, while `ReplayJigsaw`
// passes an empty function and leaves a new attempt to the player.
void JigsawService::ShowFailedSaveProgressDialog(std::function<void()> onClose) {
  _dialogService->ShowAlert(Text(kFailureTitle), Text("JigsawSaveProgressFailedInfo"), std::move(onClose));
}

}  // namespace game
