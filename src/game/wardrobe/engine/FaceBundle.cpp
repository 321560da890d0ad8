#include "game/wardrobe/engine/FaceBundle.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Files.h"
#include "game/story/assets/StoryAssets.h"

namespace game {

FaceBundle::FaceBundle(int story)
    : _name(fmt::format("ah_{}", story)), _download(engine::Library().Load<engine::TextAsset>(_name)) {}

engine::Task<std::shared_ptr<engine::Template>> FaceBundle::Load(std::string address) {
  const auto bytes = co_await _download;
  try {
    if (!bytes) throw std::runtime_error(_download.Error());
    if (!_file) Open(bytes->text);
    co_return _file->Load<engine::Template>(address);
  } catch (const std::exception& error) {
    engine::LogError("{} {} from {}: {}", kLoadFailed, address, _name, error.what());
  }
  co_return nullptr;
}

// A bundle can only be opened from the disk, but does not need its file afterwards.
void FaceBundle::Open(const std::string& bytes) {
  const auto path = engine::Get<engine::AppInfo>().RequireDataFolder() / _name;
  engine::WriteFileAtomically(path, bytes, engine::FileUse::Cache);
  _file.emplace(path);
  std::filesystem::remove(path);
}

}  // namespace game
