/*
 * Gathers the files of an authored and a generated folder into one table keyed by relative path,
 * and hands them out by purpose or by path. The constructor does the whole walk, and the later
 * queries only read the table; contents are loaded by Read alone. Links that cannot be followed
 * and clashing paths are noted as problems while the walk goes on. The pointers handed out lead
 * into the table, so they must not outlive the tree.
 */
#include "ContentTree.h"

#include <fmt/format.h>

#include "engine/base/Strings.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/Files.h"

namespace pack {

namespace fs = std::filesystem;
using namespace std::string_view_literals;

namespace {

// The order of the tests decides: "strings/_old.yaml" and "strings/notes.md" are Other although
// they lie under strings/, while "host/readme.md" is Hosted in spite of its ending.
Purpose PurposeOf(const std::string& path) {
  if (path.starts_with('_') || engine::Contains(path, "/_")) return Purpose::Other;
  if (path.starts_with("host/")) return Purpose::Hosted;
  for (const std::string_view ending : {"/story.yaml"sv, ".ink"sv, ".md"sv, kSettingsEnding}) {
    if (path.ends_with(ending)) return Purpose::Other;
  }
  return path.starts_with("strings/") ? Purpose::Strings : Purpose::Asset;
}

}  // namespace

// Cuts at the first dot of the file name, not of a folder: "ui/v1.2/icon.atlas.png" gives
// "ui/v1.2/icon". Without a slash, rfind + 1 wraps round to 0; without a dot, the whole path
// remains.
std::string SourceFile::Address() const { return path.substr(0, path.find('.', path.rfind('/') + 1)); }

std::string SourceFile::Read() const {
  auto bytes = engine::ReadFile(location);
  if (!bytes) throw std::runtime_error("the file cannot be read");
  return std::move(*bytes);
}

ContentTree::ContentTree(const fs::path& authored, const fs::path& generated, Problems& problems) {
  AddFolder(authored, "content", problems);
  AddFolder(generated, ShownPath(generated), problems);
}

void ContentTree::AddFolder(const fs::path& root, const fs::path& shownRoot, Problems& problems) {
  if (!fs::is_directory(root)) return;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    const std::string path = entry.path().lexically_relative(root).string();
    const std::string shownName = (shownRoot / path).string();
    // A link that leads round in a loop is one fault of its own; the rest of the tree still packs. One that leads
    // nowhere is passed over.
    std::error_code error;
    const fs::file_status status = entry.status(error);
    if (error && status.type() != fs::file_type::not_found) {
      problems.Add(shownName, fmt::format("it cannot be followed: {}", error.message()));
    }
    if (!fs::is_regular_file(status) || entry.path().filename().string().starts_with('.')) continue;
    const SourceFile file{path, entry.path(), shownName};
    const auto [stored, isNew] = _files.try_emplace(path, file);
    // The authored folder is added first, so its file stays and is the one named in the problem.
    if (!isNew) problems.Add(stored->second.shownName, "a generator makes a file of the same path");
  }
}

std::vector<const SourceFile*> ContentTree::FilesFor(Purpose purpose) const {
  std::vector<const SourceFile*> files;
  for (const auto& [path, file] : _files) {
    if (PurposeOf(path) == purpose) files.push_back(&file);
  }
  return files;
}

const SourceFile* ContentTree::Find(const std::string& path) const {
  const auto found = _files.find(path);
  return found == _files.end() ? nullptr : &found->second;
}

std::string ContentTree::Fingerprint() const {
  std::string listing;
  // Goes by times and sizes, not contents, so merely touching a file changes the fingerprint.
  for (const auto& [path, file] : _files) listing += fmt::format("{} {}\n", path, VersionOf(file.location));
  return engine::HashOf(listing);
}

std::string ShownPath(const fs::path& path) {
  const fs::path relative = fs::proximate(path);
  // Seen from /work, "/work/out/a" is shown as "out/a", but "/tmp/a" stays absolute because its
  // relative form would begin with "..".
  return relative.empty() || *relative.begin() == ".." ? fs::absolute(path).lexically_normal().string()
                                                       : relative.string();
}

std::string VersionOf(const fs::path& file) {
  return fmt::format("{}:{}", fs::last_write_time(file).time_since_epoch().count(), fs::file_size(file));
}

}  // namespace pack
