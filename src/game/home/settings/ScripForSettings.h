#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class IL10nService;
class NotificationManager;

/// The settings screen. Over a story it offers only the two switches.
class ScripForSettings : public engine::Component {
 public:
  static void Describe(engine::Schema<ScripForSettings>& schema);

  void VklViklMusic();         ///< Switches the sound.
  void VklViklNatification();  ///< Switches the notifications.
  void ChooseLanguage();

  /// Hidden, until a story that has placed the screen shows and binds it.
  engine::Ref<engine::Button> btnExitSettings;

 private:
  /// On, then off.
  using SwitchPictures = std::array<std::shared_ptr<engine::Sprite>, 2>;

  void OnStart() override;
  void ApplySound() const;
  void ShowNotifications() const;
  void ShowLanguage() const;

  engine::Inject<IL10nService> _l10nService;
  engine::Ref<NotificationManager> notificationManager;
  engine::Ref<engine::Image> imageMusic;
  engine::Ref<engine::Image> imageNotification;
  SwitchPictures spritesMusic;
  SwitchPictures spritesNotification;
  engine::Ref<engine::Text> TextNazvanieYazika;  ///< The language's name.
  std::array<std::string, 2> nameLanguage;
  engine::Ref<engine::Button> btnNextLanguage;
  engine::Ref<engine::Button> btnClearCache;
};

}  // namespace game
