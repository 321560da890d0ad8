#include "ContentTree.h"

#include <fmt/format.h>

#include "engine/platform/Crypto.h"
#include "engine/platform/Files.h"

namespace pack {

namespace fs = std::filesystem;

std::string SourceFile::Read() const {
  auto bytes = engine::ReadFile(location);
  if (!bytes) throw std::runtime_error("the file cannot be read");
  return std::move(*bytes);
}

ContentTree::ContentTree(const fs::path& authored, const fs::path& generated, Problems& problems) {
  AddFolder(authored, problems);
  AddFolder(generated, problems);
}

void ContentTree::AddFolder(const fs::path& root, Problems& problems) {
  if (!fs::is_directory(root)) return;
  const fs::path shownRoot = fs::proximate(root);
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file() || entry.path().filename().string().starts_with('.')) continue;
    const std::string path = entry.path().lexically_relative(root).string();
    const SourceFile file{path, entry.path(), (shownRoot / path).string()};
    const auto [stored, isNew] = _files.try_emplace(path, file);
    if (!isNew) problems.Add(stored->second.shownName, 1, "a generator makes a file of the same path");
  }
}

const SourceFile* ContentTree::Find(const std::string& path) const {
  const auto found = _files.find(path);
  return found == _files.end() ? nullptr : &found->second;
}

std::string ContentTree::Fingerprint() const {
  std::string listing;
  for (const auto& [path, file] : _files) listing += fmt::format("{} {}\n", path, VersionOf(file.location));
  return engine::HashOf(listing);
}

std::string VersionOf(const fs::path& file) {
  return fmt::format("{}:{}", fs::last_write_time(file).time_since_epoch().count(), fs::file_size(file));
}

}  // namespace pack
