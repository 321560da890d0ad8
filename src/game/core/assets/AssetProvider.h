/*
 * Declares the provider that keeps loaded assets by key, with two maps: one answers repeated
 * loads, the other owns what has to be released.
 */
#pragma once

#include <map>
#include <vector>

#include "game/core/assets/IAssetProvider.h"

namespace game {

class AssetProvider : public IAssetProvider {
 public:
  engine::Task<engine::Ref<engine::Node>> Instantiate(std::string address, engine::Vec3 worldPosition) override;
  engine::Task<engine::Ref<engine::Node>> Instantiate(std::string address, engine::Ref<engine::Node> parent) override;
  engine::Task<engine::Ref<engine::Node>> Instantiate(std::string address) override;
  engine::Ref<engine::Node> Instantiate(const std::shared_ptr<engine::Template>& original,
                                        engine::Ref<engine::Node> parent) override;

  // Counts the finished loads of the address too, as long as they are held; an address without any
  // gives 1.
  float GetLoadingProgress(const std::string& address) const override;
  float GetOverallLoadingProgress() const override;

  // Releases all handles of the key, those still loading included, and forgets a remembered
  // failure.
  void Cleanup(const std::string& key) override;
  void CleanupAll() override;

 private:
  engine::Task<std::shared_ptr<engine::Asset>> LoadByAddress(std::string address, StartLoad start) override;
  engine::Task<std::shared_ptr<engine::Asset>> LoadByKey(std::string key, StartLoad start) override;
  // Takes a load that has already started; the caller has checked the cache.
  engine::Task<std::shared_ptr<engine::Asset>> RunWithCacheOnComplete(Handle handle, std::string cacheKey);
  // Throws instead of yielding null, so Instantiate needs no check.
  engine::Task<std::shared_ptr<engine::Template>> RequireTemplate(std::string address);
  void AddHandle(const std::string& key, Handle handle);

  /// The load of each key that completed last, whether or not it succeeded.
  std::map<std::string, Handle> _completedCache;
  /// Every load that has not been released, in the order they started.
  std::map<std::string, std::vector<Handle>> _handles;
};

}  // namespace game
