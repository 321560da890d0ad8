#pragma once

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>

#include "engine/assets/AssetKind.h"
#include "engine/assets/BundleStore.h"
#include "engine/assets/CatalogueSet.h"
#include "engine/assets/LoadHandle.h"
#include "engine/assets/SharedTasks.h"

namespace engine {

/// The works behind `AssetLibrary`: from locations to assets, each made once however many ask. Failures are thrown.
class AssetLoader {
 public:
  CatalogueSet catalogues;
  BundleStore bundles;

  Task<Assets> Load(AssetLocations roots);
  /// Without waiting, for an asset whose bundles are on this device.
  std::shared_ptr<Asset> LoadNow(std::shared_ptr<const AssetLocation> root);
  /// Decodes what `LoadNow(root)` will need on threads of their own meanwhile, so that it only has to build.
  void DecodeAhead(std::shared_ptr<const AssetLocation> root);
  Task<Assets> Download(AssetLocations roots);

  /// The asset made from the location, while anyone holds it.
  std::shared_ptr<Asset> FindLoaded(const AssetLocation& location) const;

  /// One location for each bundle that `roots` need; none when their references cannot be followed.
  AssetLocations BundlesFor(const AssetLocations& roots) const;

  // Each gives a function that tells how far the work on `roots` has come, from 0 to 1.
  std::function<float()> DownloadMeter(const AssetLocations& roots);
  std::function<float()> LoadMeter(const AssetLocations& roots);

 private:
  AssetLocations WithNeedsOrNone(const AssetLocations& roots) const;
  Task<std::shared_ptr<Asset>> Obtain(std::shared_ptr<const AssetLocation> location);
  Task<Assets> ObtainAll(AssetLocations locations);
  Task<std::shared_ptr<Asset>> Fetch(std::shared_ptr<const AssetLocation> location);
  Task<AssetBuilder> Decode(std::shared_ptr<const AssetLocation> location);
  /// A bundle that fails to decode is dropped from the cache.
  Task<AssetBuilder> DecodeOnce(std::shared_ptr<const AssetLocation> location);
  AssetBuilder DecodeNow(const AssetLocation& location);
  std::shared_ptr<Asset> Build(const AssetLocation& location, const AssetBuilder& builder, const Assets& needs);

  // All by `VersionOf` the asset.
  std::map<std::string, std::weak_ptr<Asset>> _loaded;
  SharedTasks<std::shared_ptr<Asset>> _fetches;
  std::map<std::string, std::future<AssetBuilder>> _decodingAhead;
};

}  // namespace engine
