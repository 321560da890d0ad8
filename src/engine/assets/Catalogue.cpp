#include "engine/assets/Catalogue.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

namespace engine {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(BundleInfo, name, hash, size)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(CatalogueEntry, address, kind, type, bundle, keys, needs, settings)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Catalogue, bundles, assets)

namespace {

void RequireSafeName(const std::string& name) {
  if (name.empty() || !std::ranges::all_of(name, IsBundleNameCharacter)) {
    throw std::runtime_error(fmt::format("\"{}\" cannot name a bundle", name));
  }
}

}  // namespace

bool IsBundleNameCharacter(char character) {
  const auto within = [character](char first, char last) { return character >= first && character <= last; };
  return within('a', 'z') || within('A', 'Z') || within('0', '9') || character == '-' || character == '_';
}

Catalogue Catalogue::Parse(std::string_view json) {
  auto catalogue = nlohmann::json::parse(json).get<Catalogue>();
  std::set<std::string_view> bundleNames;
  for (const BundleInfo& bundle : catalogue.bundles) {
    RequireSafeName(bundle.name);
    RequireSafeName(bundle.hash);
    bundleNames.insert(bundle.name);
  }
  for (const CatalogueEntry& entry : catalogue.assets) {
    if (!bundleNames.contains(entry.bundle)) {
      throw std::runtime_error(fmt::format("\"{}\" lies in the unlisted bundle \"{}\"", entry.address, entry.bundle));
    }
  }
  return catalogue;
}

std::string Catalogue::ToJson() const { return nlohmann::json(*this).dump(); }

}  // namespace engine
