#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Problems.h"

namespace pack {

/// Added to a file's name, it names the YAML file that holds that file's settings.
inline constexpr std::string_view kSettingsEnding = ".about";

enum class Purpose { Asset, Strings, Hosted, Other };

struct SourceFile {
  /// Its path up to the first dot of its name.
  std::string Address() const;
  /// Throws when it cannot be read.
  std::string Read() const;

  /// Its path under content/.
  std::string path;
  /// Where it really lies.
  std::filesystem::path location;
  /// How messages name it: an authored file as content/PATH, whichever folder the content was read from.
  std::string shownName;
};

/// The authored files and the generated ones, as one tree.
class ContentTree {
 public:
  ContentTree(const std::filesystem::path& authored, const std::filesystem::path& generated, Problems& problems);

  /// By path.
  const std::map<std::string, SourceFile>& Files() const { return _files; }
  std::vector<const SourceFile*> FilesFor(Purpose purpose) const;
  const SourceFile* Find(const std::string& path) const;

  /// Changes whenever a file is added, removed or touched.
  std::string Fingerprint() const;

 private:
  void AddFolder(const std::filesystem::path& root, const std::filesystem::path& shownRoot, Problems& problems);

  std::map<std::string, SourceFile> _files;
};

/// A file's time and size, as text.
std::string VersionOf(const std::filesystem::path& file);

/// How messages name a path that is not the author's: from the working folder when it lies within, else in full.
std::string ShownPath(const std::filesystem::path& path);

}  // namespace pack
