#include "engine/assets/BundleStore.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <map>

#include "engine/async/Background.h"
#include "engine/base/Log.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/DataFolder.h"

namespace engine {
namespace {

/// Why a download could not be stored.
enum class Unstored {
  kTakenAway,   ///< Its file or folder was removed while it was written, as by hand: fetching it again will do.
  kNoRoom,      ///< This device's disk is full: the player can make room.
  kUnwritable,  ///< The data folder does not let the game write there.
};

Unstored WhyUnstored(const std::error_code& reason) {
  const std::error_condition condition = reason.default_error_condition();
  if (condition.category() != std::generic_category()) return Unstored::kUnwritable;
  switch (condition.value()) {
    case ENOENT:
      return Unstored::kTakenAway;
    case ENOSPC:
    case EDQUOT:
      return Unstored::kNoRoom;
    default:
      return Unstored::kUnwritable;
  }
}

struct TakenAway : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct NoRoom : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A failure of the download itself, as the player is told it.
struct Failed : std::runtime_error {
  Failed(const std::string& what, DownloadFailure why) : std::runtime_error(what), why(why) {}
  DownloadFailure why;
};

/// Throws for a download that could not be stored, as what the reason makes it.
[[noreturn]] void FailToStore(const std::string& bundle, const std::filesystem::path& part, std::error_code reason,
                              std::string_view text) {
  switch (WhyUnstored(reason)) {
    case Unstored::kTakenAway:
      throw TakenAway(fmt::format("the download of {} was taken away as it was stored: {}", bundle, text));
    case Unstored::kNoRoom:
      throw NoRoom(fmt::format("this device's disk is full: the bundle {} cannot be stored", bundle));
    case Unstored::kUnwritable:
      // It is no network fault: trying again cannot help.
      throw EndForUnwritablePart(part, text);
  }
  std::abort();
}

/// Names a bundle among those that are downloading, for as long as it lives.
class Downloading {
 public:
  Downloading(std::map<std::string, std::string>& downloading, const BundleInfo& bundle)
      : _downloading(downloading), _hash(bundle.hash) {
    _downloading[_hash] = bundle.name;
  }
  ~Downloading() { _downloading.erase(_hash); }
  Downloading(const Downloading&) = delete;
  Downloading& operator=(const Downloading&) = delete;

 private:
  std::map<std::string, std::string>& _downloading;
  std::string _hash;
};

}  // namespace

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
  const Downloading marked(_downloading, location->bundle);
  for (int attempt = 1;; ++attempt) {
    try {
      std::shared_ptr<Bundle> bundle = co_await DownloadOnce(location);
      _lastLackedRoom = false;
      co_return bundle;
    } catch (const TakenAway& error) {
      _lastLackedRoom = false;
      if (attempt > 1) throw;
      LogWarning("Downloading again, because {}", error.what());
    } catch (const NoRoom&) {
      _lastLackedRoom = true;
      if (whenFailed) whenFailed({.kind = DownloadFailure::kNoRoom});
      throw;
    } catch (const Failed& failure) {
      _lastLackedRoom = false;
      if (whenFailed) whenFailed(failure.why);
      throw;
    } catch (const std::exception&) {
      _lastLackedRoom = false;
      throw;
    }
  }
}

Task<std::shared_ptr<Bundle>> BundleStore::DownloadOnce(std::shared_ptr<const AssetLocation> location) {
  const BundleCache cache = Cache();
  HttpRequest request = HttpRequest::Get(location->source);
  request.saveTo = cache.DownloadPathOf(location->bundle);
  const std::filesystem::path folder = request.saveTo.parent_path();
  if (std::error_code error; !std::filesystem::create_directories(folder, error) && error) {
    FailToStore(location->bundle.name, folder, error, error.message());
  }
  const HttpTransfer transfer = Get<HttpClient>().Start(std::move(request));
  _transfers.insert_or_assign(location->bundle.hash, transfer);
  const HttpResponse response = co_await transfer.Response();
  _transfers.erase(location->bundle.hash);
  if (!response.Succeeded()) {
    cache.RemoveDownload(location->bundle);
    if (response.isUnsaved) FailToStore(location->bundle.name, folder, response.whyUnsaved, response.error);
    const bool isRefused = response.outcome == TransferOutcome::ProtocolError;
    throw Failed(
        fmt::format("{}: {}", location->source, response.error),
        {.kind = isRefused ? DownloadFailure::kRefused : DownloadFailure::kNoAnswer, .status = response.status});
  }
  try {
    co_return co_await ComputeInBackground([cache, location] { return cache.StoreDownload(location->bundle); });
  } catch (const std::filesystem::filesystem_error& error) {
    const std::filesystem::path& part = error.path2().empty() ? error.path1() : error.path2();
    FailToStore(location->bundle.name, part, error.code(), error.code().message());
  } catch (const std::runtime_error& error) {
    // Its hash differs, or it cannot be opened.
    throw Failed(error.what(), {.kind = DownloadFailure::kDamaged});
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
  Cache().Clear(_downloading);
}

}  // namespace engine
