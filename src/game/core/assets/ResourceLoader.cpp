#include "game/core/assets/ResourceLoader.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/AppInfo.h"
#include "game/core/Settings.h"
#include "game/core/assets/ContentPaths.h"
#include "game/server/ApiRequest.h"
#include "game/server/IGameApiClient.h"
#include "game/server/ServerTrouble.h"

namespace game {
namespace {

using engine::Library;
using engine::Task;

constexpr int REPEAT_COUNT = 3;
constexpr auto GLOBAL_CONFIG_PATH_ANDROID = "/Loc/Configs/Android/config.xml";
constexpr auto GLOBAL_CONFIG_PATH_IOS = "/Loc/Configs/IOS/config.xml";
constexpr auto kMenuWarning = "LoadResources Error";
constexpr auto kStoryWarning = "LoadStoryResources Error";

/// A try that failed only after this long was left unanswered: the host is not asked again at once, since the player
/// waits behind a window that offers to try again. Quicker failures are tried again.
bool WasLeftUnanswered(double startedAt) { return engine::RealTime() - startedAt >= kRequestTimeoutSec; }

/// Yields the successful load, or an empty handle.
Task<engine::LoadHandle> LoadCatalogueWithRetries(std::string url, std::string warning) {
  for (int attempt = 1; attempt <= REPEAT_COUNT; ++attempt) {
    const double startedAt = engine::RealTime();
    const engine::LoadHandle catalogue = Library().LoadCatalogue(url);
    if (co_await catalogue) co_return catalogue;
    Library().ClearCache();  // The home scene's bundles go with the rest.
    engine::LogWarning("{}", warning);
    if (WasLeftUnanswered(startedAt)) break;
  }
  co_return {};
}

}  // namespace

Task<bool> ResourceLoader::LoadResources() { return LoadAndUpdate(GetMainMenuCatalogUrl(), kMenuWarning); }

Task<bool> ResourceLoader::LoadStoryResources(int storyId) {
  return LoadAndUpdate(GetStoryCatalogUrl(storyId), kStoryWarning);
}

Task<engine::LoadHandle> ResourceLoader::LoadResourcessForStoryTest(int storyId) {
  return LoadCatalogueWithRetries(GetStoryCatalogUrl(storyId), kMenuWarning);
}

Task<bool> ResourceLoader::LoadAndUpdate(std::string url, std::string warning) {
  const engine::LoadHandle catalogue = co_await LoadCatalogueWithRetries(std::move(url), std::move(warning));
  if (!catalogue.Succeeded()) co_return false;
  co_await UpdateCatalogsIfNeeded();  // Should this fail, the game goes on with the catalogues it has.
  co_return true;
}

Task<bool> ResourceLoader::UpdateCatalogsIfNeeded() {
  std::vector<std::string> changed;
  try {
    changed = co_await Library().ChangedCatalogues();
  } catch (const std::exception&) {
    co_return false;
  }
  if (changed.empty()) co_return true;
  co_return co_await Library().UpdateCatalogues(std::move(changed));
}

Task<bool> ResourceLoader::Redownload(std::string address) {
  if (address.empty()) co_return false;
  Library().ClearCache(address);
  co_return co_await Library().Download(address);
}

Task<std::optional<std::string>> ResourceLoader::LoadGlobalConfig() {
  engine::LogInfo("{}", _apiClient->UrlProtocol());
  for (int attempt = 1; attempt <= REPEAT_COUNT; ++attempt) {
    const double startedAt = engine::RealTime();
    try {
      const auto request = engine::HttpRequest::Get(WithProtocol(GetConfigPath()));
      const engine::HttpResponse response = co_await engine::Get<engine::HttpClient>().Send(request);
      if (response.Succeeded()) co_return response.body;
      engine::LogWarning("Min App Version Load Failed: {}, Try: {}", response.error, attempt);
      engine::Get<ServerTroubles>().Note(TroubleOfContent(response.status));
    } catch (const std::exception& error) {
      engine::LogWarning("Exception while loading Min App Version: {}, Try: {}", error.what(), attempt);
    }
    if (WasLeftUnanswered(startedAt)) break;
  }
  engine::LogError("Failed to load Min App Version config after several retries.");
  co_return std::nullopt;
}

std::string ResourceLoader::GetMainMenuCatalogUrl() const {
  return WithProtocol(_settings->contentUrl + MenuCataloguePath());
}

std::string ResourceLoader::GetStoryCatalogUrl(int storyId) const {
  return WithProtocol(_settings->contentUrl + StoryCataloguePath(storyId));
}

std::string ResourceLoader::GetConfigPath() const {
  const bool isAndroid = engine::Get<engine::AppInfo>().platform == engine::Platform::Android;
  return _settings->configUrl + (isAndroid ? GLOBAL_CONFIG_PATH_ANDROID : GLOBAL_CONFIG_PATH_IOS);
}

/// A host that is set with its own scheme, such as the local server, keeps it.
std::string ResourceLoader::WithProtocol(const std::string& address) const {
  return address.starts_with("//") ? _apiClient->UrlProtocol() + address : address;
}

}  // namespace game
