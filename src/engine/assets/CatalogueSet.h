#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Catalogue.h"

namespace engine {

/// An asset and the way to its bundle.
struct AssetLocation {
  CatalogueEntry entry;
  BundleInfo bundle;
  /// The bundle's URL, or its path when it is built in.
  std::string source;
  bool isBuiltIn = false;
};

using AssetLocations = std::vector<std::shared_ptr<const AssetLocation>>;

/// The catalogues loaded so far, as one index.
class CatalogueSet {
 public:
  /// Adds the catalogue found at `source`, or replaces its older version. Throws, changing nothing, for bad text.
  void Put(const std::string& source, std::string_view json, bool isBuiltIn);

  /// The `HashOf` each hosted catalogue's text, by URL.
  const std::map<std::string, std::string>& HostedVersions() const { return _hostedVersions; }

  /// The assets with this address or label, in the order they were listed.
  AssetLocations Locate(std::string_view key) const;
  /// The first of those. Throws when there is none.
  std::shared_ptr<const AssetLocation> Require(std::string_view key) const;
  /// `roots` and all that they refer to, each after what it needs. Throws for a missing or circular reference.
  AssetLocations WithNeeds(const AssetLocations& roots) const;
  std::vector<std::string> Keys() const;

 private:
  std::map<std::string, AssetLocations> _bySource;
  std::map<std::string, std::string> _hostedVersions;
  std::map<std::string, AssetLocations, std::less<>> _byKey;
};

}  // namespace engine
