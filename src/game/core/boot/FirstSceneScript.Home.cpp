#include "game/core/boot/FirstSceneScript.h"

#include <map>

#include "engine/Engine.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/platform/Preferences.h"
#include "game/core/Device.h"
#include "game/core/LastMenuHistoryStartup.h"
#include "game/core/MyJson.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/SceneNames.h"
#include "game/core/assets/IAssetProvider.h"
#include "game/core/assets/IResourceLoader.h"
#include "game/core/boot/PerdachavJsonPrefs.h"
#include "game/home/CoverCache.h"
#include "game/home/InstantiateCover.h"
#include "game/home/NameSpaceMain.h"
#include "game/home/NewSaveLoadJson.h"
#include "game/server/auth/TokenResolver.h"

namespace game {

namespace {

constexpr const char* kLoaderAddress = "NewSaveLoadJson";

constexpr float kPercentAtCoverList = 26;
constexpr int kPercentBeforeCovers = 25;
constexpr int kCoverRounds = 3;
constexpr auto kPauseBetweenRounds = 1s;
constexpr int kHomeAttempts = 3;

/// Yields whether the cover is in the cache now. It tries twice; the first try may have begun before.
engine::Task<bool> PreloadCover(int story, std::string address, engine::AssetHandle<engine::Template> begun) {
  auto cover = co_await (begun.IsValid() ? begun : engine::Library().Load<engine::Template>(address));
  if (!cover) cover = co_await engine::Library().Load<engine::Template>(address);
  if (!cover) {
    engine::LogError("[Cover] splash load failed i={} address={} status=Failed", story, address);
    co_return false;
  }
  cover->Root().SetLayerOfTree(engine::Layer("LayerHist1"));
  CacheCover(story, cover);
  co_return true;
}

}  // namespace

engine::Task<> FirstSceneScript::ScTwo() {
  engine::Prefs().SetInt(pref::kStoryListLayout, static_cast<int>(LastMenuHistoryStartup::AllHorizontal));
  engine::Prefs().Save();
  if (co_await _resourceLoader->LoadResources()) {
    co_await PrepareCoverList();
  } else {
    _afterCheck = &FirstSceneScript::PerezapuskZagruzka;
    co_await _playerLoader->LoadOnlyId();
  }
  // The covers and the home scene do not wait for this, and the next request that needs the tokens asks again.
  try {
    co_await _tokenResolver->Resolve(PlayerId(), DeviceId());
  } catch (const std::exception& failure) {
    engine::LogWarning("The game could not sign in to the server yet: {}", failure.what());
  }
}

engine::Task<> FirstSceneScript::PrepareCoverList() {
  ShowProgress(kPercentAtCoverList);
  const auto loaderTemplate = co_await _assetProvider->Load<engine::Template>(kLoaderAddress);
  if (!loaderTemplate) {
    engine::LogError("The template \"{}\" failed to load", kLoaderAddress);
    OfferRestart();
    co_return;
  }
  const auto registry = engine::Instantiate(loaderTemplate)->Get<NewSaveLoadJson>()->instantiateCover;

  // The copy goes with this scene, so it is the template that the menus share.
  const auto loader = loaderTemplate->Root().Get<NewSaveLoadJson>();
  loader->firstSceneScript = this;
  loader->myJsonGo = _myJsonNode->Get<MyJson>();
  loader->myJsonGo->loaderTemplate = loaderTemplate;
  loader->sceneName = scenes::kLoading;

  auto& shared = engine::Get<NameSpaceMain>();
  shared.newSaveLoadJson = loader;
  shared.historyAvailable.assign(registry->coverHistoryName.size(), {});
  shared.AllCovers.assign(registry->coverHistoryName.size(), nullptr);
  PreloadCovers(registry);
}

engine::Routine FirstSceneScript::PreloadCovers(engine::Ref<InstantiateCover> registry) {
  const int listLength = static_cast<int>(registry->coverHistoryName.size());
  std::vector<int> pending;
  for (int story = listLength - 1; story > 0; --story) {
    if (registry->GetCoverAddress(story)) pending.push_back(story);
  }

  // The covers that are on this device decode side by side from the start; the rounds still take them in turn.
  std::map<int, engine::AssetHandle<engine::Template>> begun;
  for (const int story : pending) {
    const std::string address = registry->GetCoverAddress(story).value();
    if (engine::Library().Knows(address) && engine::Library().RemainingDownloadSize(address) == 0) {
      begun[story] = engine::Library().Load<engine::Template>(address);
    }
  }

  for (int round = 0; round < kCoverRounds && !pending.empty(); ++round) {
    for (const int story : std::vector(pending)) {
      const std::string address = registry->GetCoverAddress(story).value();
      if (co_await PreloadCover(story, address, std::exchange(begun[story], {}))) std::erase(pending, story);
      ShowProgress(static_cast<float>(kPercentBeforeCovers + listLength - std::ssize(pending)));
    }
    if (!pending.empty()) co_await engine::Wait(kPauseBetweenRounds);
  }
  LoadHomeScene();
}

engine::Routine FirstSceneScript::LoadHomeScene() {
  // When the load succeeds it replaces this scene, which ends the routine.
  const engine::LoadHandle load = engine::Library().LoadScene(scenes::kHome);
  while (load.Status() != engine::LoadStatus::Failed) {
    ShowProgress(load.Progress() * 100);
    co_await engine::NextFrame();
  }

  ClearDownloads();
  engine::LogInfo("SLOMANO");
  if (++_homeAttempts < kHomeAttempts) {
    ScTwo();
    co_return;
  }
  engine::LogError("The home scene cannot be loaded: {}", load.Error());
  OfferRestart();
}

void FirstSceneScript::OfferRestart() {
  _afterCheck = &FirstSceneScript::PerezapuskZagruzka;
  // No network fault: the player can make room and try again.
  if (engine::Library().LastDownloadLackedRoom()) {
    ShowDiskFull();
    return;
  }
  ShowLoadingError();
}

void FirstSceneScript::ClearDownloads() { engine::Library().ClearCache(); }

}  // namespace game
