#pragma once

#include "engine/assets/AssetLibrary.h"
#include "engine/base/Log.h"

namespace game {

class MyInk;

inline constexpr const char* kLoadFailed = "AssetReference failed to load.";

/// Waits for a load that `LoadInto` has put into a slot. Null after a failure, which is logged, and when a later load
/// has taken the slot meanwhile.
template <class T>
engine::Task<std::shared_ptr<T>> AwaitSlotLoad(engine::AssetHandle<T> handle, std::string address) {
  const auto asset = co_await handle;
  if (!handle.IsValid()) co_return nullptr;
  if (!asset) engine::LogError("{} {}: {}", kLoadFailed, address, handle.Error());
  co_return asset;
}

/// Loads an asset into a slot of the `RemoteAssetHolder`, releasing what the slot held. The slot is set before this
/// returns, so the waiting task holds no reference to it.
template <class T>
engine::Task<std::shared_ptr<T>> LoadInto(engine::LoadHandle& slot, std::string address) {
  auto handle = engine::Library().Load<T>(address);
  slot.Release();
  slot = handle;
  return AwaitSlotLoad<T>(std::move(handle), std::move(address));
}

/// The address of one of the chapter's locations. Throws, naming the number, when there is none.
std::string LocationAddress(MyInk& myInk, int number);

/// What the story scene has loaded into the `RemoteAssetHolder`, but for its location.
std::vector<engine::LoadHandle> HeldStoryAssets(const MyInk& myInk);

}  // namespace game
