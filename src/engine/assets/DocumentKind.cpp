// Reads templates, scenes, animations and tables from their packed form.
#include "engine/assets/AssetKind.h"
#include "engine/scene/Document.h"

namespace engine {
namespace {

class LoadedAssets : public AssetSource {
 public:
  explicit LoadedAssets(const AssetLookup& lookUp) : _lookUp(lookUp) {}

  std::shared_ptr<Asset> Require(const std::string& address, std::string_view /*kind*/) override {
    return _lookUp(address);
  }

 private:
  const AssetLookup& _lookUp;
};

AssetBuilder DecodeDocument(const PackedAsset& packed) {
  return [document = std::make_shared<Data>(Data::FromBytes(packed.bytes))](const AssetLookup& lookUp) {
    LoadedAssets assets(lookUp);
    return BuildAsset(*document, assets);
  };
}

const AssetKind kDocument{"document", &DecodeDocument};

}  // namespace
}  // namespace engine
