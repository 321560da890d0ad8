#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Asset;

/// One asset as it lies in a bundle.
struct PackedAsset {
  std::string address;
  /// The file as `pack` left it: PNG or JPEG for a picture, the binary form of `Data` for YAML.
  std::string bytes;
  /// What the author stated about it, by name: "border", "pivot", "pixels-per-unit", "wrap", "resolution".
  std::map<std::string, std::string> settings;
  /// Reads `bytes` again from the bundle, on any thread. The content build gives none.
  std::function<std::string()> reread;
};

/// Gives an asset that the one being built refers to, already loaded. Throws for an unknown address.
using AssetLookup = std::function<std::shared_ptr<Asset>(const std::string& address)>;

/// The second step of a load, on the main thread. `pack` runs it too, without a GL context, to check the file and to
/// learn what it refers to, so it must look up every reference at once and leave GL work until first use.
using AssetBuilder = std::function<std::shared_ptr<Asset>(const AssetLookup&)>;

/// The first step of a load, on a worker thread. Either step throws when the asset is broken.
using AssetDecoder = AssetBuilder (*)(const PackedAsset&);

/// Declares how assets of one kind are read. Define one at namespace scope beside the asset's class.
class AssetKind {
 public:
  AssetKind(std::string_view name, AssetDecoder decode);

  /// Throws for a name that nothing has declared.
  static const AssetKind& Named(std::string_view name);

  AssetBuilder Decode(const PackedAsset& packed) const { return _decode(packed); }

 private:
  AssetDecoder _decode;
};

}  // namespace engine
