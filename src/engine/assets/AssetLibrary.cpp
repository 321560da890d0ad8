/*
 * Answers requests for assets by key, scenes and catalogues, leaving the loading itself to
 * `AssetLoader`. Most requests look the key up in the catalogues, then return a handle made of a
 * task and a progress meter for the same locations. Assets in `_kept`, either supplied or loaded
 * at once as built-in, come before the catalogues in single loads. Failures inside the tasks are
 * thrown there, so they reach whoever awaits the task.
 */
#include "engine/assets/AssetLibrary.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/AssetLoader.h"
#include "engine/base/Strings.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Files.h"
#include "engine/scene/Template.h"

namespace engine {
namespace {

float NoProgress() { return 0; }

// The address is taken by value because the coroutine may outlive the caller's string.
Task<std::string> DownloadText(std::string url) {
  HttpResponse response = co_await Get<HttpClient>().Send(HttpRequest::Get(url));
  if (!response.Succeeded()) throw std::runtime_error(fmt::format("{}: {}", url, response.error));
  co_return std::move(response.body);
}

Task<Assets> UnknownKey(std::string key) {
  throw std::runtime_error(fmt::format("no loaded catalogue lists \"{}\"", key));
  // Never reached, but it makes this a coroutine: the error then belongs to the task instead of
  // being thrown at the caller of `LoadEvery` or `Download`.
  co_return {};
}

AssetLocations OfType(AssetLocations locations, std::string_view type) {
  // Type names are compared exactly, so a derived class is not matched by its base. Asking for
  // `Asset` itself keeps everything.
  if (type != TypeName<Asset>()) std::erase_if(locations, [&](const auto& one) { return one->entry.type != type; });
  return locations;
}

/// The asset that a single load takes: the first of the wanted class, or else the first, which may derive from it.
AssetLocations BestOf(const AssetLocations& locations, std::string_view type) {
  AssetLocations best = OfType(locations, type);
  // The exact comparison may have missed a derived class, so the first location is tried anyway
  // and `FetchFirst` checks the loaded object.
  if (best.empty()) best = locations;
  // Cuts the list to one, or leaves it empty for an unknown key.
  best.resize(std::min<std::size_t>(best.size(), 1));
  return best;
}

}  // namespace

AssetLibrary::AssetLibrary() : _loader(std::make_unique<AssetLoader>()) {
  const std::filesystem::path file = Get<AppInfo>().contentFolder / kBuiltInCatalogue;
  // Without the file the library simply starts with no built-in catalogue.
  if (const auto json = ReadFile(file)) _loader->catalogues.Put(file.string(), *json, true);
}

// Defined where `AssetLoader` is a complete type, which destroying `_loader` requires.
AssetLibrary::~AssetLibrary() = default;

LoadHandle AssetLibrary::LoadFirst(const std::string& key, Wanted wanted) {
  // The meter picks its location by the same rule as `FetchFirst`, so it measures the asset that
  // is being loaded.
  return {FetchFirst(key, wanted), _loader->LoadMeter(BestOf(_loader->catalogues.Locate(key), wanted.type)), key};
}

Task<Assets> AssetLibrary::FetchFirst(std::string key, Wanted wanted) {
  Assets assets;
  // A kept asset needs no catalogue entry and no wait.
  if (_kept.contains(key)) {
    assets = {_kept.at(key)};
  } else {
    const AssetLocations best = BestOf(_loader->catalogues.Locate(key), wanted.type);
    assets = co_await (best.empty() ? UnknownKey(key) : _loader->Load(best));
  }
  // Checks the object itself, which covers kept assets and the fallback in `BestOf` as well.
  if (!wanted.fits(*assets.front())) throw std::runtime_error(fmt::format("\"{}\" is no {}", key, wanted.type));
  co_return assets;
}

LoadHandle AssetLibrary::LoadEvery(const std::string& key, Wanted wanted) {
  // Goes by the catalogues alone, so an asset that is held just in `_kept` is not found here.
  const AssetLocations locations = OfType(_loader->catalogues.Locate(key), wanted.type);
  return {locations.empty() ? UnknownKey(key) : _loader->Load(locations), _loader->LoadMeter(locations)};
}

LoadHandle AssetLibrary::LoadScene(const std::string& name, LoadMode mode) {
  return {FetchScene(name, mode), _loader->LoadMeter(_loader->catalogues.Locate(name))};
}

Task<Assets> AssetLibrary::FetchScene(std::string name, LoadMode mode) {
  // Waiting as for any load puts off the opening, so the caller's own scene never goes away inside its call.
  const AssetHandle<Template> content = Load<Template>(name);
  if (!co_await content) throw std::runtime_error(fmt::format("the scene {}: {}", name, content.Error()));
  Get<Scenes>().Open(name, *content.Result(), mode);
  // The list stays empty, since the outcome is the opened scene and not an asset to hand over.
  co_return {};
}

std::shared_ptr<Asset> AssetLibrary::BuiltInAsset(const std::string& key) {
  if (const auto kept = _kept.find(key); kept != _kept.end()) return kept->second;
  const AssetLocations locations = _loader->catalogues.Locate(key);
  // Just the first location counts. A key that is unknown, or whose first location is hosted,
  // gives null.
  if (locations.empty() || !locations.front()->isBuiltIn) return nullptr;
  std::shared_ptr<Asset> asset = _loader->LoadNow(locations.front());
  // Kept from here on, so later calls return the same object without loading.
  return _kept[key] = std::move(asset);
}

void AssetLibrary::DecodeBuiltInAhead(const std::string& key) {
  const AssetLocations locations = _loader->catalogues.Locate(key);
  // The same conditions under which `BuiltInAsset` would have to load, so nothing is decoded that
  // it would not use.
  if (!_kept.contains(key) && !locations.empty() && locations.front()->isBuiltIn)
    _loader->DecodeAhead(locations.front());
}

void AssetLibrary::Supply(const std::string& address, std::shared_ptr<Asset> asset) {
  // Replaces an asset already kept under this address, and from then on hides a catalogue entry of
  // the same key from single loads.
  _kept[address] = std::move(asset);
}

LoadHandle AssetLibrary::LoadCatalogue(const std::string& url) { return UpdateCatalogues({url}); }

LoadHandle AssetLibrary::UpdateCatalogues(std::vector<std::string> urls) {
  return {FetchCatalogues(std::move(urls)), NoProgress};
}

Task<Assets> AssetLibrary::FetchCatalogues(std::vector<std::string> urls) {
  // One after another: a failure ends the loop, and the catalogues put in before it stay.
  for (const std::string& url : urls) {
    HttpResponse response = co_await Get<HttpClient>().Send(HttpRequest::Get(url));
    // Looked up after the wait, so a callback set during the download is the one told.
    const auto& told = _loader->bundles.whenFailed;
    if (!response.Succeeded()) {
      // A protocol error means that the host answered and refused; other failures count as no
      // answer.
      const bool isRefused = response.outcome == TransferOutcome::ProtocolError;
      if (told)
        told({.kind = isRefused ? DownloadFailure::kRefused : DownloadFailure::kNoAnswer, .status = response.status});
      throw std::runtime_error(fmt::format("{}: {}", url, response.error));
    }
    try {
      _loader->catalogues.Put(url, response.body, false);
    } catch (const std::exception&) {
      // What cannot be read, be it no JSON at all, arrived damaged: the host did answer.
      if (told) told({.kind = DownloadFailure::kDamaged});
      // Passed on after the callback is told, so the handle fails too.
      throw;
    }
  }
  co_return {};
}

Task<std::vector<std::string>> AssetLibrary::ChangedCatalogues() {
  std::vector<std::string> changed;
  // A copy, as catalogues may be put in while the downloads below are waiting.
  const auto versions = _loader->catalogues.HostedVersions();
  for (const auto& [url, version] : versions) {
    // Trimmed because a line break at the end of the text would make an unchanged version look
    // new. A failed download throws and ends the whole check.
    if (Trim(co_await DownloadText(Catalogue::HashLocation(url))) != version) changed.push_back(url);
  }
  co_return changed;
}

bool AssetLibrary::Knows(std::string_view key) const {
  return _kept.contains(key) || !_loader->catalogues.Locate(key).empty();
}

bool AssetLibrary::IsLoaded(std::string_view key) const {
  // One loaded location is enough, even if the key stands for several.
  return _kept.contains(key) || std::ranges::any_of(_loader->catalogues.Locate(key), [this](const auto& location) {
           return _loader->FindLoaded(*location) != nullptr;
         });
}

std::vector<std::string> AssetLibrary::Keys() const { return _loader->catalogues.Keys(); }

std::vector<std::string> AssetLibrary::AddressesOf(std::string_view key) const {
  std::vector<std::string> addresses;
  // One address for each location, in the order that `Locate` gives; assets in `_kept` add none.
  for (const auto& location : _loader->catalogues.Locate(key)) addresses.push_back(location->entry.address);
  return addresses;
}

LoadHandle AssetLibrary::Download(const std::string& key) {
  // Not narrowed by type, so the download covers all that the key stands for.
  const AssetLocations locations = _loader->catalogues.Locate(key);
  return {locations.empty() ? UnknownKey(key) : _loader->Download(locations), _loader->DownloadMeter(locations)};
}

std::int64_t AssetLibrary::RemainingDownloadSize(std::string_view key) const {
  std::int64_t bytes = 0;
  // Counted by bundle, not by asset, since bundles are what is downloaded.
  for (const auto& location : _loader->BundlesFor(_loader->catalogues.Locate(key))) {
    bytes += _loader->bundles.RemainingBytes(*location);
  }
  return bytes;
}

void AssetLibrary::ClearCache(std::string_view key) {
  // Whole bundles are evicted, so other assets packed in them have to be downloaded again too.
  for (const auto& location : _loader->BundlesFor(_loader->catalogues.Locate(key))) _loader->bundles.Evict(*location);
}

void AssetLibrary::ClearCache() { _loader->bundles.EvictAll(); }

bool AssetLibrary::LastDownloadLackedRoom() const { return _loader->bundles.LastDownloadLackedRoom(); }

void AssetLibrary::WhenDownloadFails(std::function<void(const DownloadFailure&)> told) {
  // There is one callback: a new one replaces the last, and for catalogue failures an empty one
  // ends the telling.
  _loader->bundles.whenFailed = std::move(told);
}

}  // namespace engine
