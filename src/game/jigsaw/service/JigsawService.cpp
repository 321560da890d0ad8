/*
 * Loads the jigsaw catalogue, the player's progress and the puzzle infos, holds them in maps and
 * hands a chosen puzzle to the board. LoadJigsawsMeta has to run first, because it fills
 * Descriptors, where LoadPuzzleInfoAsync finds the address of an info. A loaded info is kept both
 * in a list and in a map under the bundle id that was asked for. The loads share one slot and one
 * cancel token, and ReleaseRemoteAssets cancels them before it empties those caches.
 */
#include "game/jigsaw/service/JigsawService.h"

#include "engine/Engine.h"
#include "game/core/Device.h"
#include "game/core/assets/IAssetProvider.h"
#include "game/jigsaw/api/JigsawsEndpoint.h"
#include "game/jigsaw/list/JigsawThumbnailUtility.h"
#include "game/jigsaw/service/IJigsawGameplay.h"
#include "game/jigsaw/service/JigsawFactory.h"
#include "game/server/IGameApiClient.h"

namespace game {

namespace {

/// What a reply that is no record of the expected shape means.
class UnreadableReply : public std::runtime_error {
 public:
  explicit UnreadableReply(const char* script)
      : std::runtime_error(fmt::format("the reply of {} could not be read", script)) {}
};

}  // namespace

// The maps are emptied before the first wait, so a failed request does not leave the old catalogue
// in place.
engine::Task<> JigsawService::LoadJigsawsMeta() {
  _jigsawMetas.clear();
  _jigsawProgresses.clear();
  _puzzleInfos.clear();
  _puzzleInfoByBundleId.clear();
  Descriptors.clear();

  const std::optional<JigsawResponse> reply = co_await _apiClient->Jigsaws().GetJigsaws(PlayerId());
  if (!reply) throw UnreadableReply("getJigsaws");
  // The list shows the server's last puzzle first. A repeated id keeps its first place and takes the later meta.
  for (const JigsawMeta& meta : std::vector(reply->JigsawsMeta.rbegin(), reply->JigsawsMeta.rend())) {
    // For a reply of a1, b, a2 the walk is a2, b, a1: the order becomes a, b, and a ends with the
    // data of a1.
    _jigsawMetas[meta.BundleId] = meta;
  }
  for (const JigsawProgress& progress : reply->JigsawsProgress) StoreProgress(progress);

  const auto repository = co_await _assetProvider->Load<JigsawRepository>(REPOSITORY_ADDRESS);
  if (!repository) throw std::runtime_error("the jigsaw repository could not be loaded");
  for (const JigsawDescriptor& descriptor : repository->Puzzles) {
    // On a repeated key, emplace keeps the first descriptor and returns false, which is how a
    // duplicate is noticed.
    if (!Descriptors.emplace(descriptor.BundleID, descriptor).second) {
      throw std::runtime_error(fmt::format("the jigsaw repository names {} twice", descriptor.BundleID));
    }
  }
}

engine::Task<> JigsawService::LoadJigsaws() {
  co_await LoadJigsawsMeta();
  co_await LoadAllPuzzleInfos(LoadingCancellationToken());
}

engine::Task<std::shared_ptr<PuzzleInfoObject>> JigsawService::LoadPuzzleInfoAsync(std::string bundleId,
                                                                                   engine::CancelToken token) {
  token.ThrowIfCancelled();
  // A cached info is returned without touching the slot, so it never waits behind another load.
  if (const auto cached = _puzzleInfoByBundleId.find(bundleId); cached != _puzzleInfoByBundleId.end()) {
    co_return cached->second;
  }
  const auto descriptor = Descriptors.find(bundleId);
  if (descriptor == Descriptors.end()) co_return nullptr;
  // Copied, because the waits below may outlast the descriptor: LoadJigsawsMeta clears the map.
  const std::string path = descriptor->second.Path;

  if (_loadSlotTaken) co_await engine::WaitUntil([this, token] { return !_loadSlotTaken || token.IsCancelled(); });
  // The wait also ends on cancellation, when another load may still hold the slot. Checking before
  // the slot is taken keeps a cancelled call from claiming it.
  token.ThrowIfCancelled();
  _loadSlotTaken = true;
  std::shared_ptr<PuzzleInfoObject> info;
  try {
    // Looked up again, since the load waited for may have been for this same puzzle.
    if (const auto cached = _puzzleInfoByBundleId.find(bundleId); cached != _puzzleInfoByBundleId.end()) {
      _loadSlotTaken = false;
      co_return cached->second;
    }
    // The provider yields none for a failed load; that is not cached, so a later call tries again.
    info = co_await _assetProvider->Load<PuzzleInfoObject>(path);
    // A load cancelled while under way throws here, before its info reaches the caches that
    // ReleaseRemoteAssets has emptied.
    token.ThrowIfCancelled();
  } catch (...) {
    // Without this a failed or cancelled load would keep the slot, and later loads would wait for
    // it until they were cancelled.
    _loadSlotTaken = false;
    throw;
  }
  _loadSlotTaken = false;
  if (!info) {
    engine::LogError("The info of puzzle {} could not be loaded from {}", bundleId, path);
    co_return nullptr;
  }
  // Two bundle ids may lead to infos with the same Id. The list then holds only the first, while
  // the map below gets an entry for each bundle id.
  if (std::ranges::none_of(_puzzleInfos, [&](const auto& held) { return held->Id() == info->Id(); })) {
    _puzzleInfos.push_back(info);
  }
  _puzzleInfoByBundleId[bundleId] = info;
  co_return info;
}

// Tries the map by bundle id, then the list by the info's own Id, which can differ from the id it
// was loaded under, and only then loads. An id without a descriptor gives null.
engine::Task<std::shared_ptr<PuzzleInfoObject>> JigsawService::EnsurePuzzleInfoLoaded(std::string puzzleId) {
  if (const auto cached = _puzzleInfoByBundleId.find(puzzleId); cached != _puzzleInfoByBundleId.end()) {
    co_return cached->second;
  }
  for (const auto& info : _puzzleInfos) {
    if (info->Id() == puzzleId) co_return info;
  }
  if (!Descriptors.contains(puzzleId)) co_return nullptr;
  co_return co_await LoadPuzzleInfoAsync(puzzleId, LoadingCancellationToken());
}

engine::Task<> JigsawService::LoadAllPuzzleInfos(engine::CancelToken token) {
  std::vector<std::string> ids;
  // The ids are copied first, because the metas may be replaced while a load is awaited, which
  // would break a walk over the map itself. A null result is passed over, so one missing info does
  // not stop the rest.
  for (const auto& [id, meta] : _jigsawMetas) ids.push_back(id);
  for (const std::string& id : ids) {
    token.ThrowIfCancelled();
    co_await LoadPuzzleInfoAsync(id, token);
  }
}

// Running loads keep their copy of the old token and see it cancelled. The fresh one is needed
// because later loads would otherwise end at their first check.
void JigsawService::CancelLoading() {
  _loadingCts.Cancel();
  _loadingCts = engine::CancelToken();
}

// Descriptors stays filled: its paths are needed for the cleanup here, and the infos can be loaded
// again through it afterwards.
void JigsawService::ReleaseRemoteAssets() {
  CancelLoading();
  _assetProvider->Cleanup(JigsawFactory::kWidgetAddress);
  _assetProvider->Cleanup(REPOSITORY_ADDRESS);
  for (const auto& [id, descriptor] : Descriptors) _assetProvider->Cleanup(descriptor.Path);
  _puzzleInfos.clear();
  _puzzleInfoByBundleId.clear();
  JigsawThumbnailUtility::ClearCache();
}

void JigsawService::CreateCurrencyPanel() { CurrencyPanel = _jigsawFactory->CreateCurrencyPanel(); }

engine::Task<std::shared_ptr<JigsawProgress>> JigsawService::LoadJigsawProgress(std::string puzzleId) {
  const std::optional<JigsawProgress> reply = co_await _apiClient->Jigsaws().GetJigsawProgress(puzzleId, PlayerId());
  if (!reply) throw UnreadableReply("getJigsawProgress");
  StoreProgress(*reply);
  // Read back under the id in the reply, since that is the key StoreProgress used, whatever id was
  // asked for.
  co_return _jigsawProgresses.at(reply->JigsawId);
}

void JigsawService::StoreProgress(JigsawProgress progress) {
  // Taken before the move, which may leave JigsawId empty.
  const std::string id = progress.JigsawId;
  _jigsawProgresses[id] = std::make_shared<JigsawProgress>(std::move(progress));
}

std::shared_ptr<JigsawProgress> JigsawService::GetOrCreateProgress(const std::string& puzzleId) {
  // A missing key gets a null entry, and the reference lets the next line fill it in place. Later
  // calls return that same object until a reply replaces it.
  std::shared_ptr<JigsawProgress>& held = _jigsawProgresses[puzzleId];
  if (!held) held = std::make_shared<JigsawProgress>(JigsawProgress{.JigsawId = puzzleId});
  return held;
}

const JigsawMeta* JigsawService::GetJigsawResponse(const std::string& puzzleId) const {
  return _jigsawMetas.Find(puzzleId);
}

void JigsawService::SetGameplayController(engine::Ref<IJigsawGameplay> controller) {
  _gameplayController = std::move(controller);
}

engine::Task<> JigsawService::StartJigsawAsync(std::string puzzleId, ContinueJigsawType loadType) {
  const std::shared_ptr<PuzzleInfoObject> info = co_await EnsurePuzzleInfoLoaded(puzzleId);
  if (!info) co_return;
  // Built before the board is looked at, so a puzzle without a cut throws even when there is no
  // board.
  const PuzzleSettingsPackage package = PrepareSettingsPackage(puzzleId, *info);
  if (_gameplayController) {
    _gameplayController->StartPuzzle(package, loadType);
  } else {
    engine::LogWarning("The jigsaw scene has no board to open puzzle {} on", puzzleId);
  }
  HideGallery();
}

PuzzleSettingsPackage JigsawService::PrepareSettingsPackage(const std::string& puzzleId, const PuzzleInfoObject& info) {
  // Calling front on an empty list is undefined, so this has to come before the package is built
  // from the first option.
  if (info.Options().empty()) throw std::runtime_error(fmt::format("puzzle {} has no cut", puzzleId));
  return {.puzzleTexture = info.PuzzleTexture(),
          .puzzleSettings = info.Options().front().PuzzleSettings(),
          .seed = info.Seed(),
          .puzzleId = puzzleId};
}

}  // namespace game
