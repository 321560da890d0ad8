#include "engine/assets/CatalogueSet.h"

#include <fmt/format.h>

#include <set>

#include "engine/platform/Crypto.h"

namespace engine {
namespace {

std::set<std::string> KeysOf(const CatalogueEntry& entry) {
  std::set<std::string> keys(entry.keys.begin(), entry.keys.end());
  keys.insert(entry.address);
  return keys;
}

AssetLocations LocationsIn(Catalogue catalogue, const std::string& source, bool isBuiltIn) {
  const std::string folder = source.substr(0, source.rfind('/') + 1);
  std::map<std::string, BundleInfo> bundles;
  for (const BundleInfo& bundle : catalogue.bundles) bundles[bundle.name] = bundle;

  AssetLocations locations;
  for (CatalogueEntry& entry : catalogue.assets) {
    const BundleInfo& bundle = bundles.at(entry.bundle);
    locations.push_back(std::make_shared<AssetLocation>(
        AssetLocation{std::move(entry), bundle, folder + bundle.FileName(), isBuiltIn}));
  }
  return locations;
}

}  // namespace

void CatalogueSet::Put(const std::string& source, std::string_view json, bool isBuiltIn) {
  const std::string version = HashOf(json);
  if (_hostedVersions.contains(source) && _hostedVersions[source] == version) return;

  const AssetLocations locations = LocationsIn(Catalogue::Parse(json), source, isBuiltIn);
  for (const auto& outdated : std::exchange(_bySource[source], locations)) {
    for (const std::string& key : KeysOf(outdated->entry)) std::erase(_byKey[key], outdated);
  }
  for (const auto& location : locations) {
    for (const std::string& key : KeysOf(location->entry)) _byKey[key].push_back(location);
  }
  std::erase_if(_byKey, [](const auto& listed) { return listed.second.empty(); });
  if (!isBuiltIn) _hostedVersions[source] = version;
}

AssetLocations CatalogueSet::Locate(std::string_view key) const {
  const auto found = _byKey.find(key);
  return found == _byKey.end() ? AssetLocations() : found->second;
}

AssetLocations CatalogueSet::WithNeeds(const AssetLocations& roots) const {
  AssetLocations all;
  std::map<const AssetLocation*, bool> isFinished;
  const auto visit = [&](const auto& self, const std::shared_ptr<const AssetLocation>& location) -> void {
    const auto [visited, isNew] = isFinished.try_emplace(location.get(), false);
    if (!isNew && !visited->second) throw std::runtime_error(location->entry.address + " refers to itself");
    if (!isNew) return;
    for (const std::string& address : location->entry.needs) self(self, Require(address));
    visited->second = true;
    all.push_back(location);
  };
  for (const auto& root : roots) visit(visit, root);
  return all;
}

std::shared_ptr<const AssetLocation> CatalogueSet::Require(std::string_view key) const {
  const auto found = _byKey.find(key);
  if (found == _byKey.end()) throw std::runtime_error(fmt::format("no loaded catalogue lists \"{}\"", key));
  return found->second.front();
}

std::vector<std::string> CatalogueSet::Keys() const {
  std::vector<std::string> keys;
  for (const auto& [key, locations] : _byKey) keys.push_back(key);
  return keys;
}

}  // namespace engine
