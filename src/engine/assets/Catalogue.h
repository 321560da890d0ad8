#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct BundleInfo {
  std::string name;
  /// `HashOf` the file.
  std::string hash;
  std::int64_t size = 0;

  /// Its file beside the catalogue. A new version has a new name, so no cache on the way can serve a stale one.
  std::string FileName() const { return name + "." + hash + ".bundle"; }
};

struct CatalogueEntry {
  std::string address;
  /// Names the `AssetKind` that reads it.
  std::string kind;
  /// The class it becomes: "Sprite", "Template"; or "Scene".
  std::string type;
  std::string bundle;
  /// Its further addresses and its labels.
  std::vector<std::string> keys;
  /// Addresses of the assets it refers to directly; they may lie in another catalogue.
  std::vector<std::string> needs;
  std::map<std::string, std::string> settings;
};

/// Lists assets and the bundles that hold them.
struct Catalogue {
  /// Throws for malformed text, an entry in an unlisted bundle, or a name that is unsafe in a path or a URL.
  static Catalogue Parse(std::string_view json);
  std::string ToJson() const;

  /// Where the `HashOf` a hosted catalogue's text is served: a cheap way to learn that it changed.
  static std::string HashLocation(const std::string& catalogueLocation) { return catalogueLocation + ".hash"; }

  std::vector<BundleInfo> bundles;
  std::vector<CatalogueEntry> assets;
};

/// The built-in catalogue, under the folder of the built content.
inline constexpr std::string_view kBuiltInCatalogue = "builtin/catalogue.json";

/// True for the characters allowed in a bundle's name.
bool IsBundleNameCharacter(char character);

}  // namespace engine
