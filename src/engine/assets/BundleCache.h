#pragma once

#include <filesystem>
#include <memory>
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

  /// Replaces older versions and opens the new one. Throws, storing nothing, when `bytes` are not what the catalogue
  /// promised.
  std::shared_ptr<Bundle> Store(const BundleInfo& bundle, std::string_view bytes) const;

  void Remove(const BundleInfo& bundle) const;
  void Clear() const;

 private:
  std::filesystem::path _folder;
};

}  // namespace engine
