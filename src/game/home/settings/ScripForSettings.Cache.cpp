/*
 * Deletes downloaded stories for the settings screen, in two ways. CleanCache dims the screen,
 * clears, and then has LoadResources go through the stories marked as loaded, fetching each
 * catalogue before looking up and clearing its keys. The pass of CleanCacheConstructor ignores the
 * marks and tries each story. Both finish in OpenPanelCleanCash, unless CleanCache meets a
 * failure.
 */
#include "game/home/settings/ScripForSettings.h"
#include "engine/Engine.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/base/Strings.h"
#include "engine/platform/Preferences.h"
#include "game/core/Panels.h"
#include "game/core/assets/IResourceLoader.h"
#include "game/home/NameSpaceMain.h"
#include "game/story/controller/StoryKeys.h"

namespace game {
namespace {

using engine::Library;
using Self = ScripForSettings;

// Entry 0 is left out, so 11 names mean 10 stories. The cast comes before the subtraction, so an
// empty list gives -1 and the loops do not run.
int StoryCount() { return static_cast<int>(engine::Get<NameSpaceMain>().CoverHistoryNames.size()) - 1; }

engine::Task<bool> LoadCatalogue(int story) { return engine::Inject<IResourceLoader>()->LoadStoryResources(story); }

/// The closing dash keeps story 1 from taking the keys of story 10.
std::vector<std::string> KeysOfStory(int story) {
  const std::string prefix = fmt::format("story{}-", story);
  const auto hasPrefix = [&](const std::string& key) { return engine::ToLower(key).starts_with(prefix); };
  std::vector<std::string> keys = Library().Keys();
  // A key stays if it or one of its addresses has the prefix, in upper or lower case:
  // "Story1-Intro" does for story 1, "story10-intro" does not.
  std::erase_if(keys, [&](const std::string& key) {
    return !hasPrefix(key) && std::ranges::none_of(Library().AddressesOf(key), hasPrefix);
  });
  return keys;
}

/// A failure is only logged.
void ClearKeysContaining(std::string_view part, std::string_view groupName) {
  // The first failure ends the loop, and the keys after it are not cleared.
  try {
    for (const std::string& key : Library().Keys()) {
      if (engine::Contains(key, part)) Library().ClearCache(key);
    }
  } catch (const std::exception& failure) {
    engine::LogError("Error getting assets for group {}: {}", groupName, failure.what());
  }
}

}  // namespace

engine::Routine Self::CleanCache() {
  ShowPanel(CanvasLegkoeZatemnenie, showPanel);
  try {
    Library().ClearCache();
    co_await engine::Wait(CanvasLegkoeZatemnenie->Get<engine::Animator>()->StateLength());
    co_await LoadResources();
  } catch (const std::exception& failure) {
    // Without this the dimming would stay over the screen after a failure.
    CanvasLegkoeZatemnenie->SetActive(false);
    co_return engine::LogError("Downloaded stories could not be cleared: {}", failure.what());
  }
  OpenPanelCleanCash();
}

engine::Task<> Self::LoadResources() {
  // The screen may go away while a catalogue is fetched, so it is checked before each story.
  for (int story = 1; story <= StoryCount() && !IsDestroyed(); ++story) {
    if (!engine::Prefs().HasKey(pref::StoryWasLoaded(story))) {
      engine::LogInfo("ПРОПУСКАЕМ ИСТОРИЮ {}", story);
    } else if (co_await LoadCatalogue(story)) {
      ClearStoryRangeAsync(story, story);
    }
  }
}

// toIndex appears only in the log line.
int Self::ClearStoryRangeAsync(int fromIndex, int toIndex) {
  const auto [found, downloaded] = ClearStoryByIndexAsync(fromIndex);
  engine::LogInfo("[Assets] Range [{}..{}] Found={}, Downloaded={}, NotDownloaded={}, Cleared={}", fromIndex, toIndex,
                  found, downloaded, found - downloaded, downloaded);
  engine::Prefs().DeleteKey(pref::StoryWasLoaded(fromIndex));
  return downloaded;
}

Self::KeyCounts Self::ClearStoryByIndexAsync(int index) {
  std::vector<std::string> keys = KeysOfStory(index);
  const auto found = static_cast<int>(keys.size());
  // The count in found is taken before this: of 5 keys with 2 still to download, the result is {5,
  // 3}.
  std::erase_if(keys, [](const std::string& key) { return Library().RemainingDownloadSize(key) > 0; });
  for (const std::string& key : keys) Library().ClearCache(key);
  return {found, static_cast<int>(keys.size())};
}

std::vector<std::string> Self::GetAssetNamesInSceneGroup(const std::string& groupName) {
  ClearKeysContaining("", groupName);
  return {};
}

const engine::Object& CleanCacheConstructor::Owner() const { return _settings; }

engine::Routine CleanCacheConstructor::LoadResources() {
  for (int story = 1; story <= StoryCount(); ++story) {
    if (co_await LoadCatalogue(story)) ClearKeysContaining(fmt::format("story{}", story), "");
  }
  _settings.OpenPanelCleanCash();
}

}  // namespace game
