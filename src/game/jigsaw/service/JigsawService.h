#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/di/Container.h"
#include "game/core/OrderedCollections.h"
#include "game/jigsaw/api/JigsawRecords.h"
#include "game/jigsaw/service/PuzzleInfo.h"

namespace game {

class DialogService;
class IAdService;
class IAssetProvider;
class IGameApiClient;
class IJigsawGameplay;
class IL10nService;
class JigsawFactory;
class ScriptForShopBarFortuneWell;
class WaitingDialog;

/// The one owner of the jigsaw's state: the server's catalogue and the player's progress records, the repository of
/// puzzle infos and the infos loaded so far. It lives for the whole run and is keyed throughout by bundle id; each
/// visit of the jigsaw scene loads the catalogue again. Screens read the very records it holds, and a record that a
/// reply replaces is a new object, so hold none across a wait.
///
/// Operations that wait show the waiting overlay and report failures to the player themselves, except where said.
class JigsawService : public std::enable_shared_from_this<JigsawService> {
 public:
  static constexpr const char* BRILLIANT_SAVE_KEY = "Briliant";
  static constexpr const char* PLAYER_ID_KEY = "IdForserver";
  static constexpr const char* LOCALIZATION_TABLE_NAME = "JigsawLocalization";
  static constexpr const char* REPOSITORY_ADDRESS = "JigsawRepository";

  // Catalogue and assets: JigsawService.cpp

  /// Replaces the catalogue, the progress records and the repository. Throws when the server or the repository
  /// fails, or when the repository names a puzzle twice.
  engine::Task<> LoadJigsawsMeta();
  engine::Task<> LoadJigsaws();
  /// Null for a puzzle without a descriptor, or whose info could not be loaded. Loads one info at a time, and each at
  /// most once while it stays cached; throws `engine::Cancelled` once the token is.
  engine::Task<std::shared_ptr<PuzzleInfoObject>> LoadPuzzleInfoAsync(std::string bundleId, engine::CancelToken token);
  engine::Task<std::shared_ptr<PuzzleInfoObject>> EnsurePuzzleInfoLoaded(std::string puzzleId);
  engine::Task<> LoadAllPuzzleInfos(engine::CancelToken token);
  /// Ends every running load with a cancellation; later ones use a fresh token.
  void CancelLoading();
  const engine::CancelToken& LoadingCancellationToken() const { return _loadingCts; }
  /// Lets go of the list's template, the repository and every puzzle info. Harmless twice.
  void ReleaseRemoteAssets();
  void CreateCurrencyPanel();

  // Progress and the start of a puzzle: JigsawService.cpp

  /// The server's record now, which replaces the held one. Throws when the request fails.
  engine::Task<std::shared_ptr<JigsawProgress>> LoadJigsawProgress(std::string puzzleId);
  /// The held record, never null; a puzzle without one gets a new locked record. A reply replaces a record with a
  /// new object, and the service's own changes are made to the held one.
  std::shared_ptr<JigsawProgress> GetOrCreateProgress(const std::string& puzzleId);
  std::shared_ptr<JigsawProgress> GetJigsawProgress(const std::string& puzzleId) {
    return GetOrCreateProgress(puzzleId);
  }
  /// Null when the server did not list it.
  const JigsawMeta* GetJigsawResponse(const std::string& puzzleId) const;
  void SetGameplayController(engine::Ref<IJigsawGameplay> controller);
  /// Loads the info if need be and hands the puzzle to the board; nothing opens for an unknown puzzle, or before the
  /// scene has given its board. Started and not awaited.
  engine::Task<> StartJigsawAsync(std::string puzzleId, ContinueJigsawType loadType);
  void StartJigsaw(std::string puzzleId, ContinueJigsawType loadType) {
    StartJigsawAsync(std::move(puzzleId), loadType);
  }
  static PuzzleSettingsPackage PrepareSettingsPackage(const std::string& puzzleId, const PuzzleInfoObject& info);
  /// The list stays under the board, so these have nothing to do.
  void HideGallery() {}
  void ShowGallery() {}

  const std::vector<std::shared_ptr<PuzzleInfoObject>>& PuzzleInfos() const { return _puzzleInfos; }
  /// In the order in which the list shows them: the server's last first.
  const OrderedMap<std::string, JigsawMeta>& JigsawMetas() const { return _jigsawMetas; }
  std::map<std::string, JigsawDescriptor> Descriptors;
  /// The jigsaw scene's copy of the menu bar; weak, since the service outlives the scene.
  engine::Ref<ScriptForShopBarFortuneWell> CurrencyPanel;

  // Unlocking, replay and completion: JigsawService.Unlock.cpp

  int GetBrilliantPrice(const std::string& puzzleId);
  std::string GetRemainingAds(const std::string& puzzleId);
  /// Whether adverts can still lower the price of a puzzle: it takes them, and not all have been watched.
  bool OffersAdverts(const std::string& puzzleId);
  /// Checks the balance first; the server's total replaces it on success.
  engine::Task<BuyJigsawStatus> PayBrilliants(std::string puzzleId);
  /// Shows the waiting dialog when no advert is ready, then the advert, then counts it on the server. The caller
  /// keeps the waiting overlay up around it.
  engine::Task<AdJigsawResponse> ShowAd(std::string puzzleId);
  /// These never throw: a failure reads as `UNEXPECTED_ERROR`.
  engine::Task<SaveProgressResponse> SetAvailableJigsaw(std::string puzzleId);
  engine::Task<SaveProgressResponse> SetCompleteJigsaw(std::string puzzleId);
  /// True when the server took the puzzle back to available.
  engine::Task<bool> ReplayJigsaw(std::string puzzleId);
  /// Marks the puzzle finished, plays the firework and reports it; a refusal's alert sends it again when closed.
  engine::Task<> FinishJigsaw(std::string puzzleId);
  void ShowRewardAlert(const SaveProgressResponse& response);
  void ShowAddingBrilliantsAnimation(int brilliants);
  void ShowFailedSaveProgressDialog(std::function<void()> onClose);

 private:
  void HandleSuccessPayment(const BuyJigsawResponse& response);
  void StoreProgress(JigsawProgress progress);
  std::string Text(const char* key) const;
  void ShowFailure(const char* textKey);

  engine::Inject<IGameApiClient> _apiClient;
  engine::Inject<IAdService> _adService;
  engine::Inject<IAssetProvider> _assetProvider;
  engine::Inject<WaitingDialog> _waitingDialog;
  engine::Inject<DialogService> _dialogService;
  engine::Inject<IL10nService> _l10NService;
  engine::Inject<JigsawFactory> _jigsawFactory;

  std::vector<std::shared_ptr<PuzzleInfoObject>> _puzzleInfos;
  engine::Ref<IJigsawGameplay> _gameplayController;
  OrderedMap<std::string, JigsawMeta> _jigsawMetas;
  std::map<std::string, std::shared_ptr<JigsawProgress>> _jigsawProgresses;
  std::map<std::string, std::shared_ptr<PuzzleInfoObject>> _puzzleInfoByBundleId;
  engine::CancelToken _loadingCts;
  /// Admits one puzzle-info load at a time.
  bool _loadSlotTaken = false;
};

}  // namespace game
