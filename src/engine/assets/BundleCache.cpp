/*
 * Keeps each bundle in a folder of its name, in a file named by its hash, and downloads in a
 * folder beside them. A finished download is hashed where it lies, then renamed into place and
 * opened. The disk is the only record of what is stored.
 */
#include "engine/assets/BundleCache.h"

#include <fmt/format.h>

#include <set>
#include <vector>

#include "engine/platform/Crypto.h"

namespace engine {
namespace {

// Takes a file as well as a folder, and `Clear` passes both.
void RemoveQuietly(const std::filesystem::path& folder) {
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

/// The entries of `folder` but those that `isSpared` spares by name.
template <class Spared>
std::vector<std::filesystem::path> EntriesOf(const std::filesystem::path& folder, const Spared& isSpared) {
  std::vector<std::filesystem::path> found;
  std::error_code error;
  // A missing folder gives an empty list, and an error ends the walk with what was found so far.
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    if (!isSpared(entry->path().filename().string())) found.push_back(entry->path());
  }
  return found;
}

void RequireHash(const BundleInfo& bundle, const std::string& hash) {
  if (hash != bundle.hash) {
    throw std::runtime_error(fmt::format("the bundle {} arrived damaged: its hash differs", bundle.name));
  }
}

}  // namespace

bool BundleCache::Holds(const BundleInfo& bundle) const {
  std::error_code error;
  // Compares the size alone, without reading the file. `cmp_equal` compares the values whatever
  // the signs of their types.
  return std::cmp_equal(std::filesystem::file_size(PathOf(bundle), error), bundle.size) && !error;
}

std::shared_ptr<Bundle> BundleCache::StoreDownload(const BundleInfo& bundle) const {
  try {
    // Checked before anything is removed, so a damaged download leaves the stored version alone.
    RequireHash(bundle, HashOfFile(DownloadPathOf(bundle)));
    Remove(bundle);
    // `Remove` has just deleted this folder with every version in it, and the rename needs it to
    // exist.
    std::filesystem::create_directories(PathOf(bundle).parent_path());
    std::filesystem::rename(DownloadPathOf(bundle), PathOf(bundle));
  } catch (const std::exception&) {
    RemoveDownload(bundle);
    throw;
  }
  return Open(bundle);
}

void BundleCache::RemoveDownload(const BundleInfo& bundle) const {
  std::error_code ignored;
  std::filesystem::remove(DownloadPathOf(bundle), ignored);
}

std::shared_ptr<Bundle> BundleCache::Open(const BundleInfo& bundle) const {
  try {
    return std::make_shared<Bundle>(PathOf(bundle));
  } catch (const std::runtime_error&) {
    // Otherwise `Holds` would go on reporting a file of the right size that cannot be opened.
    Remove(bundle);
    throw;
  }
}

void BundleCache::Remove(const BundleInfo& bundle) const { RemoveQuietly(_folder / bundle.name); }

void BundleCache::Clear(const std::map<std::string, std::string>& downloading) const {
  std::set<std::string> kept;
  for (const auto& [hash, name] : downloading) kept.insert(name);
  std::vector<std::filesystem::path> removed =
      EntriesOf(_folder, [&](const std::string& name) { return name == kDownloads || kept.contains(name); });
  // The files of one download are named by its bundle's hash, and the transfer may add a suffix to it.
  const std::vector<std::filesystem::path> leftovers = EntriesOf(_folder / kDownloads, [&](const std::string& name) {
    // "abc.part" is judged by "abc"; a name without a dot is taken whole.
    return downloading.contains(name.substr(0, name.find('.')));
  });
  removed.insert(removed.end(), leftovers.begin(), leftovers.end());
  for (const auto& path : removed) RemoveQuietly(path);
}

}  // namespace engine
