#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/BundleFile.h"
#include "engine/assets/TextAssets.h"
#include "engine/scene/Template.h"

namespace game {

/// The hero's faces in the oldest stories' format: one bundle file, which travels as the text asset "ah_<story>".
class FaceBundle : public std::enable_shared_from_this<FaceBundle> {
 public:
  /// Starts the download.
  explicit FaceBundle(int story);

  const engine::LoadHandle& Download() const { return _download; }
  /// Does not wait once the file has arrived. Null after a failure, which is logged.
  engine::Task<std::shared_ptr<engine::Template>> Load(std::string address);

 private:
  void Open(const std::string& bytes);

  std::string _name;
  engine::AssetHandle<engine::TextAsset> _download;
  std::optional<engine::BundleFile> _file;
};

}  // namespace game
