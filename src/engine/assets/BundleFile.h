#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/assets/Bundle.h"
#include "engine/base/Asset.h"

namespace engine {

/// A bundle that no catalogue lists. It holds all that its assets refer to, each under its address followed by its
/// kind: "hero/face.document", "hero/skin.picture". Every failure is thrown.
class BundleFile {
 public:
  explicit BundleFile(const std::filesystem::path& file) : _bundle(file) {}

  template <class T>
  std::shared_ptr<T> Load(const std::string& address) {
    auto asset = std::dynamic_pointer_cast<T>(LoadAsset(address));
    if (!asset) throw std::runtime_error(address + " is another kind of asset");
    return asset;
  }

 private:
  std::shared_ptr<Asset> LoadAsset(const std::string& address);

  Bundle _bundle;
  /// Null while the asset is being built.
  std::map<std::string, std::shared_ptr<Asset>> _assets;
};

}  // namespace engine
