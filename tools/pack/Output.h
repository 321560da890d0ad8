#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Item.h"

namespace pack {

/// Writes builtin/, host/ and fixtures/, leaving alone what is there already.
class Output {
 public:
  explicit Output(std::filesystem::path folder);

  void WriteCatalogues(const std::vector<Item>& items, const std::set<int>& stories, Problems& problems);
  void CopyHostedFile(const SourceFile& file);
  /// Writes the items that name a bundle file into those files, each under its file name and kind. A name that two
  /// of them share, a reference to an asset outside its file, and a catalogued asset that refers to one are faults;
  /// the last is marked broken.
  void WriteBundleFiles(std::vector<Item>& items, Problems& problems);

  /// Removes the files that this run did not ask for.
  void Finish();

  int BundlesWritten() const { return _bundlesWritten; }

  /// Changes whenever a file that a run writes into `folder` is removed, added or touched.
  static std::string Fingerprint(const std::filesystem::path& folder);

 private:
  struct BundleJob;

  std::vector<BundleJob> PlanBundles(const std::vector<Item>& items) const;
  void MakeBundle(BundleJob& job) const;
  void WriteCatalogue(Shelf shelf, const engine::Catalogue& catalogue);
  void WriteIfChanged(const std::filesystem::path& file, const std::string& bytes);

  std::filesystem::path _folder;
  /// For the hash of a bundle's inputs, the hash of the file made from them.
  std::map<std::string, std::string> _formerHashes;
  std::map<std::string, std::string> _hashes;
  std::set<std::filesystem::path> _wanted;
  int _bundlesWritten = 0;
};

}  // namespace pack
