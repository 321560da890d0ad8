/*
 * Clears the stories marked as loaded, one after another: ClearStartedStories fetches a story's
 * catalogue, and ClearStory then deletes its downloaded keys and its mark.
 */
#include "game/home/settings/StoryCache.h"

#include <algorithm>

#include "engine/assets/AssetLibrary.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/di/Container.h"
#include "engine/platform/Preferences.h"
#include "game/core/assets/IResourceLoader.h"
#include "game/story/controller/StoryKeys.h"

namespace game {
namespace {

using engine::Library;

/// The closing dash keeps story 1 from taking the keys of story 10.
std::vector<std::string> KeysOfStory(int story) {
  const std::string prefix = fmt::format("story{}-", story);
  const auto hasPrefix = [&](const std::string& key) { return engine::ToLower(key).starts_with(prefix); };
  std::vector<std::string> keys = Library().Keys();
  std::erase_if(keys, [&](const std::string& key) {
    // Addresses count too, so a key with another name still belongs to the story if one of its
    // addresses has the prefix.
    return !hasPrefix(key) && std::ranges::none_of(Library().AddressesOf(key), hasPrefix);
  });
  return keys;
}

void ClearStory(int story) {
  std::vector<std::string> keys = KeysOfStory(story);
  // Counted before the keys still to download drop out: 8 found with 3 of those log Downloaded=5,
  // NotDownloaded=3, Cleared=5.
  const size_t found = keys.size();
  std::erase_if(keys, [](const std::string& key) { return Library().RemainingDownloadSize(key) > 0; });
  for (const std::string& key : keys) Library().ClearCache(key);
  engine::LogInfo("[Assets] Range [{0}..{0}] Found={1}, Downloaded={2}, NotDownloaded={3}, Cleared={2}", story, found,
                  keys.size(), found - keys.size());
  // Removed last, so a clearing that throws leaves the story marked for the next pass.
  engine::Prefs().DeleteKey(pref::StoryWasLoaded(story));
}

}  // namespace

engine::Task<> ClearStartedStories(int storyCount) {
  for (int story = 1; story <= storyCount; ++story) {
    if (!engine::Prefs().HasKey(pref::StoryWasLoaded(story))) {
      engine::LogInfo("ПРОПУСКАЕМ ИСТОРИЮ {}", story);
    } else if (co_await engine::Inject<IResourceLoader>()->LoadStoryResources(story)) {
      // A story whose catalogue fails to load keeps its mark, so a later pass tries it again.
      ClearStory(story);
    }
  }
}

}  // namespace game
