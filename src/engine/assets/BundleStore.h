#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/assets/Bundle.h"
#include "engine/assets/BundleCache.h"
#include "engine/assets/CatalogueSet.h"
#include "engine/assets/DownloadFailure.h"
#include "engine/assets/SharedTasks.h"
#include "engine/net/HttpClient.h"

namespace engine {

/// Gives bundles from wherever they are: inside the application, in the cache, or on the content host.
class BundleStore {
 public:
  /// Throws when the download fails or brings the wrong bytes.
  Task<std::shared_ptr<Bundle>> Open(std::shared_ptr<const AssetLocation> location);
  static bool IsLocal(const AssetLocation& location);
  /// Throws unless the bundle is on this device.
  std::shared_ptr<Bundle> OpenLocal(const AssetLocation& location);

  /// The bytes of its bundle that have yet to arrive.
  std::int64_t RemainingBytes(const AssetLocation& location) const;

  /// Neither of these touches a download under way.
  void Evict(const AssetLocation& location);
  void EvictAll();

  /// Whether the download that ended last could not be stored because this device's disk is full.
  bool LastDownloadLackedRoom() const { return _lastLackedRoom; }
  /// Called whenever a download fails, with why; not for a folder that cannot be written, which ends the game.
  std::function<void(const DownloadFailure&)> whenFailed;

 private:
  static BundleCache Cache();
  Task<std::shared_ptr<Bundle>> Download(std::shared_ptr<const AssetLocation> location);
  Task<std::shared_ptr<Bundle>> DownloadOnce(std::shared_ptr<const AssetLocation> location);

  // All by the bundle's hash.
  SharedTasks<std::shared_ptr<Bundle>> _downloads;
  /// The names of the bundles that are downloading.
  std::map<std::string, std::string> _downloading;
  std::map<std::string, HttpTransfer> _transfers;
  std::map<std::string, std::weak_ptr<Bundle>> _open;
  bool _lastLackedRoom = false;
};

}  // namespace engine
