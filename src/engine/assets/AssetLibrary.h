#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/DownloadFailure.h"
#include "engine/assets/LoadHandle.h"
#include "engine/base/System.h"
#include "engine/scene/Scenes.h"

namespace engine {

class AssetLoader;

/// Loads content by key, which is an address or a label: `Library().Load<Template>("pfStatHist24")`.
///
/// It knows the built-in catalogue from the start, and hosted ones once they are loaded. A load fetches whatever its
/// asset refers to, ends on a later frame, and reports any failure through its handle.
class AssetLibrary {
 public:
  AssetLibrary();
  ~AssetLibrary();

  template <class T>
  AssetHandle<T> Load(const std::string& key) {
    return AssetHandle<T>(LoadFirst(key, WantedAs<T>()));
  }
  /// Every asset of the class `T` that the key selects.
  template <class T>
  AssetListHandle<T> LoadAll(const std::string& key) {
    return AssetListHandle<T>(LoadEvery(key, WantedAs<T>()));
  }
  /// Loads a scene, built in or hosted, and opens it under `name` before the handle completes.
  LoadHandle LoadScene(const std::string& name, LoadMode mode = LoadMode::Single);

  /// A built-in asset, at once, and kept for the run. Null when there is no such `T`; throws when it is broken.
  template <class T>
  std::shared_ptr<T> BuiltIn(const std::string& key) {
    return std::dynamic_pointer_cast<T>(BuiltInAsset(key));
  }
  /// Makes an asset that was not packed answer to `address`, as a built-in one does. For tests.
  void Supply(const std::string& address, std::shared_ptr<Asset> asset);
  /// Starts decoding a built-in asset and what it needs on other threads, for a `BuiltIn` call soon after.
  void DecodeBuiltInAhead(const std::string& key);

  /// Adds the catalogue at `url`, or replaces its older version. Assets that are loaded stay as they are.
  LoadHandle LoadCatalogue(const std::string& url);
  /// The URLs of the loaded catalogues that differ from what the host has now. Throws when it cannot be asked.
  Task<std::vector<std::string>> ChangedCatalogues();
  LoadHandle UpdateCatalogues(std::vector<std::string> urls);

  bool Knows(std::string_view key) const;
  /// Whether an asset that the key selects is in memory, because a handle or a pointer holds it.
  bool IsLoaded(std::string_view key) const;
  /// Every address and label, sorted.
  std::vector<std::string> Keys() const;
  /// The addresses of the assets that a key selects.
  std::vector<std::string> AddressesOf(std::string_view key) const;

  /// Brings the bundles that a key needs into the cache, decoding nothing.
  LoadHandle Download(const std::string& key);
  /// What `Download` would have to fetch, in bytes; 0 for an unknown key.
  std::int64_t RemainingDownloadSize(std::string_view key) const;
  /// Deletes the cached bundles that a key needs, or all of them. Nothing that is loaded is harmed, and a download
  /// under way goes on and stores its bundle.
  void ClearCache(std::string_view key);
  void ClearCache();
  /// Whether the download that ended last could not be stored because this device's disk is full, for a failed load
  /// to say so. The game goes on either way.
  bool LastDownloadLackedRoom() const;
  /// Has `told` called whenever a download fails, with why, for the windows of the loads that fail for it to say
  /// so: this device's disk is full, the bundle arrived damaged, the host refused or did not answer.
  void WhenDownloadFails(std::function<void(const DownloadFailure&)> told);

 private:
  struct Wanted {
    std::string_view type;
    bool (*fits)(const Asset&);
  };
  template <class T>
  static Wanted WantedAs() {
    return {TypeName<T>(), [](const Asset& asset) { return dynamic_cast<const T*>(&asset) != nullptr; }};
  }

  LoadHandle LoadFirst(const std::string& key, Wanted wanted);
  LoadHandle LoadEvery(const std::string& key, Wanted wanted);
  std::shared_ptr<Asset> BuiltInAsset(const std::string& key);

  Task<Assets> FetchFirst(std::string key, Wanted wanted);
  Task<Assets> FetchScene(std::string name, LoadMode mode);
  Task<Assets> FetchCatalogues(std::vector<std::string> urls);

  std::unique_ptr<AssetLoader> _loader;
  std::map<std::string, std::shared_ptr<Asset>, std::less<>> _kept;
};

inline AssetLibrary& Library() { return Get<AssetLibrary>(); }

}  // namespace engine
