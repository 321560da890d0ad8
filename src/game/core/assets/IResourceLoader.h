#pragma once

#include <optional>
#include <string>

#include "engine/async/Task.h"

namespace game {

/// Fetches the catalogues that make hosted assets loadable, and the global config. A failed download never throws.
class IResourceLoader {
 public:
  virtual ~IResourceLoader() = default;

  // The menu's catalogue and a story's: false after three failed tries, each of which empties the bundle cache.
  virtual engine::Task<bool> LoadResources() = 0;
  virtual engine::Task<bool> LoadStoryResources(int storyId) = 0;

  /// False when the check or the update failed.
  virtual engine::Task<bool> UpdateCatalogsIfNeeded() = 0;
  /// Drops the cached bundles that the address needs and downloads them again.
  virtual engine::Task<bool> Redownload(std::string address) = 0;

  /// The text of the XML document, or nothing after three failed tries.
  virtual engine::Task<std::optional<std::string>> LoadGlobalConfig() = 0;
};

}  // namespace game
