#include "engine/assets/BundleStore.h"

#include <algorithm>

#include "engine/async/Background.h"
#include "engine/base/Log.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/DataFolder.h"

namespace engine {

BundleCache BundleStore::Cache() { return BundleCache(Get<AppInfo>().RequireDataFolder() / "bundles"); }

bool BundleStore::IsLocal(const AssetLocation& location) {
  return location.isBuiltIn || Cache().Holds(location.bundle);
}

Task<std::shared_ptr<Bundle>> BundleStore::Open(std::shared_ptr<const AssetLocation> location) {
  if (location->isBuiltIn) co_return OpenLocal(*location);
  // A download under way is joined even if its file has just appeared, so that loads end in a repeatable order.
  if (!_downloads.IsRunning(location->bundle.hash) && IsLocal(*location)) {
    try {
      co_return OpenLocal(*location);
    } catch (const std::runtime_error& error) {
      LogWarning("Downloading again, because {}", error.what());
      Evict(*location);
    }
  }
  co_return co_await _downloads.JoinOrStart(location->bundle.hash, [this, location] { return Download(location); });
}

std::shared_ptr<Bundle> BundleStore::OpenLocal(const AssetLocation& location) {
  std::shared_ptr<Bundle> bundle = _open[location.bundle.hash].lock();
  if (bundle) return bundle;
  bundle = std::make_shared<Bundle>(location.isBuiltIn ? std::filesystem::path(location.source)
                                                       : Cache().PathOf(location.bundle));
  _open[location.bundle.hash] = bundle;
  return bundle;
}

Task<std::shared_ptr<Bundle>> BundleStore::Download(std::shared_ptr<const AssetLocation> location) {
  const BundleCache cache = Cache();
  HttpRequest request = HttpRequest::Get(location->source);
  request.saveTo = cache.DownloadPathOf(location->bundle);
  // A download that cannot be stored is no network fault: trying again cannot help.
  const std::filesystem::path folder = request.saveTo.parent_path();
  if (std::error_code error; !std::filesystem::create_directories(folder, error) && error) {
    throw EndForUnwritablePart(folder, error.message());
  }
  const HttpTransfer transfer = Get<HttpClient>().Start(std::move(request));
  _transfers.insert_or_assign(location->bundle.hash, transfer);
  const HttpResponse response = co_await transfer.Response();
  _transfers.erase(location->bundle.hash);
  if (!response.Succeeded()) {
    cache.RemoveDownload(location->bundle);
    if (response.isUnsaved) throw EndForUnwritablePart(folder, response.error);
    throw std::runtime_error(fmt::format("{}: {}", location->source, response.error));
  }
  try {
    co_return co_await ComputeInBackground([cache, location] { return cache.StoreDownload(location->bundle); });
  } catch (const std::filesystem::filesystem_error& error) {
    throw EndForUnwritablePart(error.path2().empty() ? error.path1() : error.path2(), error.code().message());
  }
}

std::int64_t BundleStore::RemainingBytes(const AssetLocation& location) const {
  if (IsLocal(location)) return 0;
  const auto transfer = _transfers.find(location.bundle.hash);
  const std::int64_t received = transfer == _transfers.end() ? 0 : transfer->second.ReceivedBytes();
  return std::max<std::int64_t>(location.bundle.size - received, 0);
}

void BundleStore::Evict(const AssetLocation& location) {
  // A download under way replaces the file itself, and must not lose its folder while it writes.
  if (location.isBuiltIn || _downloads.IsRunning(location.bundle.hash)) return;
  _open.erase(location.bundle.hash);
  Cache().Remove(location.bundle);
}

void BundleStore::EvictAll() {
  _open.clear();
  Cache().Clear();
}

}  // namespace engine
