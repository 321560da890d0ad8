#pragma once

#include <array>
#include <memory>

#include "engine/async/Task.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class InventoryScrypt;
class MyInk;
class NotificationManager;
class SaveLoadService;
class TextAndImageinInkText;

/// The story scene's menu toggles, its timed pop-ups, and the way out of the story. It sits on the story camera.
class HistoryScript : public engine::Component {
  using NodeRef = engine::Ref<engine::Node>;
  using TextRef = engine::Ref<engine::Text>;

 public:
  static void Describe(engine::Schema<HistoryScript>& schema);

  engine::Ref<MyInk> inkScript;
  engine::Ref<InventoryScrypt> inventoryScrypt;
  int LVL = 0;  ///< The story's number.

  // ---- Pop-ups (HistoryScript.PopUps.cpp). The caller fills their labels first.

  /// Shows the plaque of a changed stat.
  engine::Routine ZapuskPlashka();
  engine::Routine StartMessageNewDescriptionInGlossary();
  /// Shows the pop-up window for `time` seconds longer than usual.
  engine::Routine ZapuskVsplivausheeOkno(float time);
  /// The button that ends a look to the side.
  void BackMotanie();

  NodeRef imgPlashkaStat;  ///< The stat plaque.
  TextRef txtPlashkaStat;
  TextRef txtPlashkaStatRichText;
  engine::Ref<engine::Image> icoPlashkaStat;
  NodeRef _messageForGlossary;
  TextRef _txtMessageForGlossary;
  NodeRef VsplivausheeOkno;  ///< The pop-up window.
  TextRef txtVsplivausheeOkno;
  TextRef txtInsidevsplivOknoMain;  ///< An unseen copy of its text, which may give it its size.
  NodeRef goBtnBackMotanie;         ///< The look-back button.
  bool proverkamotaniya = false;    ///< It has been pressed, and the camera is on its way back.
  engine::Ref<TextAndImageinInkText> textImagetext;

  // ---- Toggles (HistoryScript.Toggles.cpp)

  /// Switches the sound on or off.
  void VkViklAllMusic();
  void NotificationOffOn();
  /// Follows the stored choices, which the settings screen may have changed.
  void AdoptStoredChoices();
  /// The music, the melody and the wardrobe's music.
  void PlayStorySound() const;
  void StopStorySound() const;

  std::array<std::shared_ptr<engine::Sprite>, 2> sprBtnSound;  ///< Off and on, for both toggles.
  engine::Ref<engine::Image> btnSound;
  engine::Ref<engine::Image> btnNotification;
  engine::Ref<engine::AudioSource> audioSource;
  NodeRef allMelodi;      ///< Holds the melody's source.
  NodeRef GarderobAudio;  ///< Plays the wardrobe's music.
  engine::Ref<NotificationManager> notificationManager;
  int musicOffOnn = 0;        ///< 1 while the sound is off.
  int notificationOffOn = 0;  ///< 1 while notifications are off.

  // ---- Leaving (HistoryScript.Exit.cpp)

  /// Saves, and returns to the story page.
  void ExitScene();
  /// Empties the download cache, and leaves without saving.
  void CleanCache();
  /// Leaves without saving what the scene holds, which a later save on the server has overtaken, and tells the player
  /// so on the story page.
  void LeaveForLaterSave();

  NodeRef PanelSohranenie;  ///< The saving panel.

 private:
  void OnCreate() override;
  void OnStart() override;

  engine::Pause WaitForNotice() const;
  void ShowWithSound(const NodeRef& popUp) const;
  void ShowToggles();

  engine::Routine PomenyatpodlozkuExit();  ///< Covers the story, and records where it stands.
  void ShowSavingPanel() const;
  void RecordPosition() const;
  void SaveJson();  ///< Starts the upload, and leaves without waiting for it.
  /// Leaves; the story's shared record is saved when the reader has moved on in the story and `savesStory` says so.
  engine::Routine zagruzkaSceni(bool savesStory = true, bool tellsOfLaterSave = false);
  void ReleaseAddressobj() const;
  engine::Task<> ZafruzchikMainMenu(bool tellsOfLaterSave = false);  ///< Loads the story page.

  engine::Inject<SaveLoadService> _saveLoadService;
  bool _isLeaving = false;
};

}  // namespace game
