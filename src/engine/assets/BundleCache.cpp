#include "engine/assets/BundleCache.h"

#include <fmt/format.h>

#include "engine/platform/Crypto.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

void RemoveQuietly(const std::filesystem::path& folder) {
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

}  // namespace

bool BundleCache::Holds(const BundleInfo& bundle) const {
  std::error_code error;
  return std::cmp_equal(std::filesystem::file_size(PathOf(bundle), error), bundle.size) && !error;
}

std::shared_ptr<Bundle> BundleCache::Store(const BundleInfo& bundle, std::string_view bytes) const {
  if (HashOf(bytes) != bundle.hash) {
    throw std::runtime_error(fmt::format("the bundle {} arrived damaged: its hash differs", bundle.name));
  }
  Remove(bundle);
  WriteFileAtomically(PathOf(bundle), bytes, FileUse::Cache);
  try {
    return std::make_shared<Bundle>(PathOf(bundle));
  } catch (const std::runtime_error&) {
    Remove(bundle);
    throw;
  }
}

void BundleCache::Remove(const BundleInfo& bundle) const { RemoveQuietly(_folder / bundle.name); }

void BundleCache::Clear() const { RemoveQuietly(_folder); }

}  // namespace engine
