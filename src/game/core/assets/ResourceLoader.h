#pragma once

#include "engine/assets/LoadHandle.h"
#include "engine/di/Container.h"
#include "game/core/assets/IResourceLoader.h"

namespace game {

class IGameApiClient;
struct Settings;

class ResourceLoader : public IResourceLoader {
 public:
  engine::Task<bool> LoadResources() override;
  engine::Task<bool> LoadStoryResources(int storyId) override;
  engine::Task<bool> UpdateCatalogsIfNeeded() override;
  engine::Task<bool> Redownload(std::string address) override;
  engine::Task<std::optional<std::string>> LoadGlobalConfig() override;

  /// A story's catalogue without the update check: the successful load, or an empty handle.
  engine::Task<engine::LoadHandle> LoadResourcessForStoryTest(int storyId);

  std::string GetMainMenuCatalogUrl() const;
  /// The config host and the running platform's document on it.
  std::string GetConfigPath() const;

 private:
  std::string GetStoryCatalogUrl(int storyId) const;
  std::string WithProtocol(const std::string& address) const;
  engine::Task<bool> LoadAndUpdate(std::string url, std::string warning);

  engine::Inject<IGameApiClient> _apiClient;
  engine::Inject<Settings> _settings;
};

}  // namespace game
