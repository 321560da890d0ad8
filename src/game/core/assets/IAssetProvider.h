#pragma once

#include <memory>
#include <string>

#include "engine/assets/AssetLibrary.h"
#include "engine/async/Task.h"
#include "engine/base/Data.h"
#include "engine/base/Math.h"
#include "engine/scene/Template.h"

namespace game {

/// An asset that scene data names without holding it.
struct AssetReference {
  static AssetReference FromData(const engine::Data& data) { return {data.Text()}; }

  /// Its address in the catalogues.
  std::string assetId;
};

/// Loads assets by key and keeps them until the key is cleaned up. A load of a kept key ends before the call returns.
class IAssetProvider {
 public:
  virtual ~IAssetProvider() = default;

  /// Null when the load failed or the asset is no `T`. The next call tries again.
  template <class T>
  engine::Task<std::shared_ptr<T>> Load(std::string address) {
    co_return std::dynamic_pointer_cast<T>(co_await LoadByAddress(std::move(address), &Start<T>));
  }
  /// The same, but a failure is remembered until the asset's id is cleaned up.
  template <class T>
  engine::Task<std::shared_ptr<T>> Load(AssetReference reference) {
    co_return std::dynamic_pointer_cast<T>(co_await LoadByKey(std::move(reference.assetId), &Start<T>));
  }

  // These load a template and copy it. They throw when it cannot be loaded, or when the parent has gone meanwhile.
  virtual engine::Task<engine::Ref<engine::Node>> Instantiate(std::string address, engine::Vec3 worldPosition) = 0;
  virtual engine::Task<engine::Ref<engine::Node>> Instantiate(std::string address,
                                                              engine::Ref<engine::Node> parent) = 0;
  virtual engine::Task<engine::Ref<engine::Node>> Instantiate(std::string address) = 0;
  /// Copies a loaded template at once, under a node of the UI or any other.
  virtual engine::Ref<engine::Node> Instantiate(const std::shared_ptr<engine::Template>& original,
                                                engine::Ref<engine::Node> parent) = 0;

  // The mean progress of the handles that are held, from 0 to 1; 1 when there are none.
  virtual float GetLoadingProgress(const std::string& address) const = 0;
  virtual float GetOverallLoadingProgress() const = 0;

  virtual void Cleanup(const std::string& key) = 0;
  virtual void CleanupAll() = 0;

 protected:
  using Handle = engine::AssetHandle<engine::Asset>;
  /// Starts a load of the type that the caller wants.
  using StartLoad = Handle (*)(const std::string& key);

  virtual engine::Task<std::shared_ptr<engine::Asset>> LoadByAddress(std::string address, StartLoad start) = 0;
  virtual engine::Task<std::shared_ptr<engine::Asset>> LoadByKey(std::string key, StartLoad start) = 0;

 private:
  template <class T>
  static Handle Start(const std::string& key) {
    return Handle(engine::Library().Load<T>(key));
  }
};

}  // namespace game
