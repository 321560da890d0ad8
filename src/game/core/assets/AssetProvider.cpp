/*
 * Loads assets once per key and holds their handles until cleanup. Loads pass through LoadByKey,
 * which answers from _completedCache or starts a load and gives it to RunWithCacheOnComplete. That
 * records the handle in _handles before it waits and in _completedCache afterwards. Instantiate
 * builds on this: it loads the template, then copies it.
 */
#include "game/core/assets/AssetProvider.h"

#include <fmt/format.h>

namespace game {
namespace {

using engine::Node;
using engine::Ref;
using engine::Task;

// Handles that are no longer valid are left out of both sum and count, so 0.5, 1 and an invalid
// one give 0.75.
float MeanProgress(const std::vector<engine::AssetHandle<engine::Asset>>& handles) {
  float sum = 0;
  int count = 0;
  for (const auto& handle : handles) {
    if (!handle.IsValid()) continue;
    sum += handle.Progress();
    ++count;
  }
  return count == 0 ? 1 : sum / static_cast<float>(count);
}

}  // namespace

Task<std::shared_ptr<engine::Asset>> AssetProvider::LoadByAddress(std::string address, StartLoad start) {
  // Has to be read before the load, which fills the cache itself. Only a failure that this call
  // brought about is cleaned up; a null remembered earlier stays.
  const bool wasCached = _completedCache.contains(address);
  auto asset = co_await LoadByKey(address, start);
  if (!asset && !wasCached) Cleanup(address);
  co_return asset;
}

Task<std::shared_ptr<engine::Asset>> AssetProvider::LoadByKey(std::string key, StartLoad start) {
  if (const auto cached = _completedCache.find(key); cached != _completedCache.end()) co_return cached->second.Result();
  co_return co_await RunWithCacheOnComplete(start(key), key);
}

Task<std::shared_ptr<engine::Asset>> AssetProvider::RunWithCacheOnComplete(Handle handle, std::string cacheKey) {
  // Recorded before the wait, so that progress and Cleanup cover a load still under way. Two loads
  // of one key that overlap are both recorded.
  AddHandle(cacheKey, handle);
  auto asset = co_await handle;
  // A handle that was cleaned up on its way holds nothing, and would make every later load yield null.
  if (handle.IsValid()) _completedCache.insert_or_assign(cacheKey, handle);
  co_return asset;
}

void AssetProvider::AddHandle(const std::string& key, Handle handle) { _handles[key].push_back(std::move(handle)); }

Task<std::shared_ptr<engine::Template>> AssetProvider::RequireTemplate(std::string address) {
  auto original = co_await Load<engine::Template>(address);
  if (!original) throw std::runtime_error(fmt::format("The template \"{}\" could not be loaded", address));
  co_return original;
}

Task<Ref<Node>> AssetProvider::Instantiate(std::string address, engine::Vec3 worldPosition) {
  const Ref<Node> copy = co_await Instantiate(std::move(address));
  copy->SetWorldPosition(worldPosition);
  copy->SetRotation(engine::Vec3(0));
  co_return copy;
}

Task<Ref<Node>> AssetProvider::Instantiate(std::string address, Ref<Node> parent) {
  // Taken before the wait, since afterwards an empty `parent` could mean either that none was
  // given or that it has gone.
  const bool hadParent = static_cast<bool>(parent);
  const auto original = co_await RequireTemplate(std::move(address));
  // Without its parent the copy would land at the top of whatever scene is open by now.
  if (hadParent && !parent) throw engine::Cancelled();
  co_return Instantiate(original, parent);
}

Task<Ref<Node>> AssetProvider::Instantiate(std::string address) { return Instantiate(std::move(address), Ref<Node>()); }

Ref<Node> AssetProvider::Instantiate(const std::shared_ptr<engine::Template>& original, Ref<Node> parent) {
  return engine::Instantiate(original, std::move(parent));
}

float AssetProvider::GetLoadingProgress(const std::string& address) const {
  const auto found = _handles.find(address);
  return found == _handles.end() ? 1 : MeanProgress(found->second);
}

float AssetProvider::GetOverallLoadingProgress() const {
  std::vector<Handle> all;
  for (const auto& [key, handles] : _handles) all.insert(all.end(), handles.begin(), handles.end());
  return MeanProgress(all);
}

void AssetProvider::Cleanup(const std::string& key) {
  // The list leaves the map before the first release, so nothing that looks up the key meanwhile
  // finds these handles.
  if (const auto removed = _handles.extract(key)) {
    for (const Handle& handle : removed.mapped()) handle.Release();
  }
  // `key` is still read here, after its map entry is gone, so callers must not pass a reference to
  // the map's own key. CleanupAll passes a copy for that reason.
  _completedCache.erase(key);
}

void AssetProvider::CleanupAll() {
  while (!_handles.empty()) Cleanup(std::string(_handles.begin()->first));
  _completedCache.clear();
}

}  // namespace game
