#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/System.h"
#include "game/core/JsonAction.h"
#include "game/home/NameCover.h"

namespace engine {
class AudioClip;
class Node;
class Template;
}  // namespace engine

namespace game {

class InstantiateCover;
class MainScriptInKatsScene;
class NewAllObjectInMainMenu;
class NewBuyInShopResources;
class NewSaveLoadJson;
class PhpNewEveryDayNagrada;
class PhpOnStart;

/// The values of `NameSpaceMain::historyAvailable`.
enum class Availability { Playable = 0, New = 1, NotReleased = 2, Completed = 3 };

/// What outlives a change of scene: `engine::Get<NameSpaceMain>()`. Lists are indexed by story number, and their
/// entry 0 stays empty. A reference to an object of an earlier scene is false.
struct NameSpaceMain {
  /// Leaves book, chapter and `isSpecialStory` as they are; `RecordChosenStory` fills the whole record.
  std::string SetChooseHistory(int numHistory, std::string cover, std::string zhanr, std::string opisanie,
                               std::string bookGlava, std::string nameHistory);
  std::string SetMainScriptInKatsScene(std::string path);
  std::string SetMainScriptInKatsScene(engine::Ref<MainScriptInKatsScene> controller);
  /// Starts `historyAvailable` afresh with this many entries.
  void newArrayHistoryBookChapter(int size) { historyAvailable.assign(size, Availability::Playable); }

  // These make room for the story, so that a scene also works when it is opened without the loading scene.
  void SetAvailability(int story, Availability state);
  void SetCachedCover(int story, std::shared_ptr<engine::Template> cover);
  /// Null when it has not been loaded.
  std::shared_ptr<engine::Template> CachedCover(int story) const;
  /// Whether the story's cached cover is the one at this address.
  bool HasCachedCover(int story, const std::string& address) const;

  // The chosen story, as its page shows it.
  int numHistoryNow = 0;
  int numBookNow = 0;
  int numChapterNow = 0;
  std::string coverNow;     ///< The cover's address, which is also the name of its root node.
  std::string zhanrNow;     ///< The genre.
  std::string opisanieNow;  ///< The chapter's description.
  std::string bookChapterNow;
  std::string nameHistoryNow;
  bool isSpecialStory = false;
  bool isDostupno = false;  ///< "Available": the story scene found the next chapter released.
  bool isEndHistory = false;

  // All stories.
  std::vector<Availability> historyAvailable;
  std::vector<std::shared_ptr<engine::Template>> AllCovers;
  /// The addresses of the covers that left `AllCovers` while a story is read, by story.
  std::map<int, std::string> coversPutAway;
  /// The story that is read, whose cover alone stays in `AllCovers`; 0 in the menus.
  int coversKeptFor = 0;
  engine::Ref<InstantiateCover> instantiateCover;
  /// The registry's list. Unlike the registry, it is still there in a scene that has none.
  std::vector<NameCover> CoverHistoryNames;

  // Menu objects that others must reach.
  engine::Ref<NewSaveLoadJson> newSaveLoadJson;
  engine::Ref<NewAllObjectInMainMenu> newAllObjectInMainMenu;
  engine::Ref<PhpOnStart> phpOnStart;
  engine::Ref<NewBuyInShopResources> newBuyInShopResources;
  engine::Ref<PhpNewEveryDayNagrada> phpNewEveryDayNagrada;
  engine::Ref<MainScriptInKatsScene> mainScriptInKatsScene;   ///< The cut-scene gallery.
  std::shared_ptr<engine::Template> goForShopBarFortuneWell;  ///< The menu bar.
  engine::Ref<engine::Node> goMusicInMainMenu;
  std::shared_ptr<engine::AudioClip> audioClip;  ///< The menu music.

  // Values passed from one screen to the next.
  game::JsonAction JsonAction = game::JsonAction::NotUpdate;
  int PromoId = 0;                        ///< 0 when no promo runs.
  std::string dayNowEveryDayNagrada;      ///< The day of the daily reward.
  std::string numNagradaEveryDayNagrada;  ///< Its reward table.
  std::string nameNow;
  std::string emailNow;
  std::string pathToPhpScripts;
};

}  // namespace game
