#include "engine/assets/BundleCache.h"

#include <fmt/format.h>

#include <vector>

#include "engine/platform/Crypto.h"

namespace engine {
namespace {

void RemoveQuietly(const std::filesystem::path& folder) {
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

void RequireHash(const BundleInfo& bundle, const std::string& hash) {
  if (hash != bundle.hash) {
    throw std::runtime_error(fmt::format("the bundle {} arrived damaged: its hash differs", bundle.name));
  }
}

}  // namespace

bool BundleCache::Holds(const BundleInfo& bundle) const {
  std::error_code error;
  return std::cmp_equal(std::filesystem::file_size(PathOf(bundle), error), bundle.size) && !error;
}

std::shared_ptr<Bundle> BundleCache::StoreDownload(const BundleInfo& bundle) const {
  try {
    RequireHash(bundle, HashOfFile(DownloadPathOf(bundle)));
    Remove(bundle);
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
    Remove(bundle);
    throw;
  }
}

void BundleCache::Remove(const BundleInfo& bundle) const { RemoveQuietly(_folder / bundle.name); }

void BundleCache::Clear(const std::set<std::string>& kept) const {
  std::vector<std::filesystem::path> removed;
  std::error_code error;
  for (std::filesystem::directory_iterator entry(_folder, error), end; !error && entry != end; entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (name != kDownloads && !kept.contains(name)) removed.push_back(entry->path());
  }
  for (const auto& path : removed) RemoveQuietly(path);
}

}  // namespace engine
