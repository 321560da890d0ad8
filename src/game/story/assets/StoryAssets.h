#pragma once

#include "engine/assets/AssetLibrary.h"
#include "engine/base/Log.h"

namespace game {

class MyInk;

inline constexpr const char* kLoadFailed = "AssetReference failed to load.";

/// Loads an asset into a slot of the `RemoteAssetHolder`, releasing what the slot held.
/// Null after a failure, which is logged, and when a later load has taken the slot meanwhile.
template <class T>
engine::Task<std::shared_ptr<T>> LoadInto(engine::LoadHandle& slot, std::string address) {
  const auto handle = engine::Library().Load<T>(address);
  slot.Release();
  slot = handle;
  const auto asset = co_await handle;
  if (!handle.IsValid()) co_return nullptr;
  if (!asset) engine::LogError("{} {}: {}", kLoadFailed, address, handle.Error());
  co_return asset;
}

/// The address of one of the chapter's locations. Throws, naming the number, when there is none.
std::string LocationAddress(MyInk& myInk, int number);

/// What the story scene has loaded into the `RemoteAssetHolder`, but for its location.
std::vector<engine::LoadHandle> HeldStoryAssets(const MyInk& myInk);

}  // namespace game
