#pragma once

#include <array>

#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"
#include "game/home/settings/CleanCacheConstructor.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class IL10nService;

/// The settings screen: sound, notifications, language and downloaded stories. Over a story it offers only the first
/// two. "Vkl/vikl" is "on/off".
class ScripForSettings : public engine::Component {
 public:
  static void Describe(engine::Schema<ScripForSettings>& schema);

  void VklViklMusic() const;
  void VklViklNatification() const;
  void ChooseLanguage() const;
  /// Lifts the dimming, and confirms that the downloads are gone.
  void OpenPanelCleanCash() const;
  void ClosePanelCleanCache() const;

  // Downloads: ScripForSettings.Cache.cpp

  engine::Routine CleanCache();
  /// Despite its name, clears the bundles of every known key and lists nothing.
  static std::vector<std::string> GetAssetNamesInSceneGroup(const std::string& groupName);
  game::CleanCacheConstructor CleanCacheConstructor{*this};

  /// Hidden, until a story that has placed the screen shows and binds it.
  engine::Ref<engine::Button> btnExitSettings;

 protected:
  void OnStart() override;

 private:
  /// On, then off.
  using SwitchSprites = std::array<std::shared_ptr<engine::Sprite>, 2>;

  struct KeyCounts {
    int found;
    int downloaded;  ///< And so cleared.
  };

  /// Clears each story that was started on this device. One whose catalogue cannot be fetched stays marked.
  engine::Task<> LoadResources();
  /// Clears and unmarks the story `fromIndex`, and yields how many keys that freed.
  static int ClearStoryRangeAsync(int fromIndex, int toIndex);
  static KeyCounts ClearStoryByIndexAsync(int index);

  void ApplySound() const;
  void ShowNotifications() const;
  void ShowLanguage() const;

  engine::Inject<IL10nService> _l10nService;
  engine::Ref<engine::Image> imageMusic;
  SwitchSprites spritesMusic;
  engine::Ref<engine::Image> imageNotification;
  SwitchSprites spritesNotification;
  engine::Ref<engine::Text> TextNazvanieYazika;  ///< The language's name.
  std::vector<std::string> nameLanguage;
  engine::Ref<engine::Node> btnNextLanguage;
  engine::Ref<engine::Node> btnClearCache;
  engine::Ref<engine::Node> lockedNote;              ///< Says why those two cannot be used in a story.
  engine::Ref<engine::Node> CanvasLegkoeZatemnenie;  ///< The light dimming.
  engine::Ref<engine::Node> PanelCleanCache;
  engine::Controller showPanel;
  engine::Controller hidePanel;
};

}  // namespace game
