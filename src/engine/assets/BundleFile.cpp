/*
 * Loads an asset from a single bundle with all it refers to, by recursion, and keeps each for
 * later calls.
 */
#include "engine/assets/BundleFile.h"

#include "engine/assets/AssetKind.h"

namespace engine {

std::shared_ptr<Asset> BundleFile::LoadAsset(const std::string& address) {
  if (const auto known = _assets.find(address); known != _assets.end()) {
    if (!known->second) throw std::runtime_error(address + " refers to itself, or is broken");
    return known->second;
  }

  for (const std::string kind : {"document", "picture"}) {
    const std::string entry = address + "." + kind;
    if (!_bundle.Holds(entry)) continue;
    // Enters a null, which marks the asset as begun and stays if building throws. The reference
    // outlasts the nested loads, since inserting into a map moves no entries.
    auto& asset = _assets[address];
    const AssetBuilder build = AssetKind::Named(kind).Decode({address, _bundle.Read(entry), {}});
    asset = build([this](const std::string& needed) { return LoadAsset(needed); });
    return asset;
  }
  throw std::runtime_error("the bundle has no " + address);
}

}  // namespace engine
