#pragma once

#include <array>

#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"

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
  engine::Routine CleanCache();
  void OpenPanelCleanCash() const;
  void ClosePanelCleanCache() const;

  /// Hidden, until a story that has placed the screen shows and binds it.
  engine::Ref<engine::Button> btnExitSettings;

 protected:
  void OnStart() override;

 private:
  /// On, then off.
  using SwitchSprites = std::array<std::shared_ptr<engine::Sprite>, 2>;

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
  engine::Ref<engine::Node> CanvasLegkoeZatemnenie;  ///< The light dimming.
  engine::Ref<engine::Node> PanelCleanCache;
  engine::Controller showPanel;
  engine::Controller hidePanel;
};

}  // namespace game
