/*
 * Keeps the sound and notification switches in step with the preferences. ShowToggles reads them
 * into the fields and the button pictures, and AdoptStoredChoices also applies them to the
 * notification manager, the mixer and the story's sources. VkViklAllMusic stores the flipped value
 * first, so its change takes the same path as one made elsewhere.
 */
#include "game/story/scene/HistoryScript.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Image.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/notifications/NotificationManager.h"
#include "game/story/controller/MyInk.h"
#include "game/story/controller/StoryKeys.h"

namespace game {

void HistoryScript::VkViklAllMusic() {
  engine::Prefs().SetInt(pref::kSoundOff, musicOffOnn == 1 ? 0 : 1);
  engine::Prefs().Save();
  AdoptStoredChoices();
}

void HistoryScript::NotificationOffOn() {
  notificationManager->NotificationOffOn();
  ShowToggles();
}

void HistoryScript::AdoptStoredChoices() {
  // Must come first, as it refreshes the two fields used below.
  ShowToggles();
  notificationManager->EnableNotification(notificationOffOn != 1);
  const bool isMuted = musicOffOnn == 1;
  engine::Get<engine::AudioMixer>().SetMasterVolume(isMuted ? 0 : 1);
  // The story's own copy tells whether anything changed: a stored 1 against its 0 stops the sound,
  // while an equal value returns here, so music already playing is not started again.
  if (std::exchange(inkScript->musicVklVikl, musicOffOnn) == musicOffOnn) return;
  if (isMuted) {
    StopStorySound();
  } else {
    PlayStorySound();
  }
}

void HistoryScript::ShowToggles() {
  musicOffOnn = engine::Prefs().GetInt(pref::kSoundOff);
  notificationOffOn = engine::Prefs().GetInt(pref::kNotificationsOff);
  const auto& [off, on] = sprBtnSound;
  btnSound->sprite = musicOffOnn == 1 ? off : on;
  btnNotification->sprite = notificationOffOn == 1 ? off : on;
}

void HistoryScript::PlayStorySound() const {
  // The node comes on before Play, since it holds the melody's source.
  allMelodi->SetActive(true);
  if (GarderobAudio) GarderobAudio->SetActive(true);
  inkScript->ZBukivoiObjekt->Play();
  inkScript->goForMelody->SetEnabled(true);
  inkScript->goForMelody->Play();
}

void HistoryScript::StopStorySound() const {
  inkScript->ZBukivoiObjekt->Stop();
  inkScript->goForMelody->Stop();
  allMelodi->SetActive(false);
  if (GarderobAudio) GarderobAudio->SetActive(false);
}

}  // namespace game
