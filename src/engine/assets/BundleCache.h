#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Bundle.h"
#include "engine/assets/Catalogue.h"

namespace engine {

/// The downloaded bundles on disk, one version of each. Any thread may use it.
class BundleCache {
 public:
  explicit BundleCache(std::filesystem::path folder) : _folder(std::move(folder)) {}

  std::filesystem::path PathOf(const BundleInfo& bundle) const { return _folder / bundle.name / bundle.hash; }
  bool Holds(const BundleInfo& bundle) const;

  /// Where a download of the bundle is written, so that it never needs to be held in memory whole.
  std::filesystem::path DownloadPathOf(const BundleInfo& bundle) const { return _folder / kDownloads / bundle.hash; }
  /// Moves the finished download into place, replacing older versions, and opens it. Throws, storing nothing and
  /// removing the download, when its bytes are not what the catalogue promised.
  std::shared_ptr<Bundle> StoreDownload(const BundleInfo& bundle) const;
  void RemoveDownload(const BundleInfo& bundle) const;

  void Remove(const BundleInfo& bundle) const;
  /// Removes every bundle and every file of the downloads but those of the bundles under way, given by hash with their
  /// names in `downloading`: such a download goes on writing, and is moved into place as usual. What a download cut
  /// short by a kill left behind goes.
  void Clear(const std::map<std::string, std::string>& downloading = {}) const;

 private:
  /// Bundle names have no leading dot.
  static constexpr std::string_view kDownloads = ".downloads";

  std::shared_ptr<Bundle> Open(const BundleInfo& bundle) const;

  std::filesystem::path _folder;
};

}  // namespace engine
