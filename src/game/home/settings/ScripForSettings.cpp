#include "game/home/settings/ScripForSettings.h"

#include "engine/Engine.h"
#include "engine/audio/AudioMixer.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/IL10nService.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/SceneNames.h"
#include "game/core/notifications/NotificationManager.h"
#include "game/home/ScriptForShopBarFortuneWell.h"
#include "game/story/controller/StoryKeys.h"

namespace game {
namespace {

using engine::Prefs;

constexpr const char* kSettingsScene = "NewSettingsScene";
constexpr float kUnavailableAlpha = 0.5f;

bool IsSwitchState(int stored) { return stored == 0 || stored == 1; }

}  // namespace

REGISTER_COMPONENT(ScripForSettings);

void ScripForSettings::Describe(engine::Schema<ScripForSettings>& schema) {
  using Self = ScripForSettings;
  schema.Field("btnExitSettings", &Self::btnExitSettings).Required();
  schema.Field("imageMusic", &Self::imageMusic).Required();
  schema.Field("imageNotification", &Self::imageNotification).Required();
  schema.Field("spritesMusic", &Self::spritesMusic);
  schema.Field("spritesNotification", &Self::spritesNotification);
  schema.Field("TextNazvanieYazika", &Self::TextNazvanieYazika).Required();
  schema.Field("nameLanguage", &Self::nameLanguage);
  schema.Field("btnNextLanguage", &Self::btnNextLanguage).Required();
  schema.Field("btnClearCache", &Self::btnClearCache).Required();
  schema.Handler("VklViklMusic", &Self::VklViklMusic);
  schema.Handler("VklViklNatification", &Self::VklViklNatification);
  schema.Handler("ChooseLanguage", &Self::ChooseLanguage);
}

void ScripForSettings::OnStart() {
  ApplySound();
  ShowLanguage();
  if (scenes::IsActive(kSettingsScene)) {
    ScriptForShopBarFortuneWell::Place(menubar::kSettings);
  } else {
    for (const auto& button : {btnNextLanguage, btnClearCache}) {
      button->GetNode().Get<engine::GraphicGroup>()->alpha = kUnavailableAlpha;
      button->SetInteractable(false);
    }
  }
  notificationManager = engine::FindComponent<NotificationManager>();
  ShowNotifications();
}

void ScripForSettings::VklViklMusic() {
  const int soundOff = Prefs().GetInt(pref::kSoundOff);
  engine::LogInfo("{}", soundOff);
  if (!IsSwitchState(soundOff)) return;
  Prefs().SetInt(pref::kSoundOff, 1 - soundOff);
  Prefs().Save();
  ApplySound();
}

void ScripForSettings::VklViklNatification() {
  notificationManager->NotificationOffOn();
  ShowNotifications();
}

void ScripForSettings::ChooseLanguage() {
  _l10nService->NextLang();
  ShowLanguage();
}

void ScripForSettings::ApplySound() const {
  const int soundOff = Prefs().GetInt(pref::kSoundOff);
  if (!IsSwitchState(soundOff)) return;
  imageMusic->sprite = spritesMusic.at(soundOff);
  engine::Get<engine::AudioMixer>().SetMasterVolume(soundOff == 1 ? 0 : 1);
}

void ScripForSettings::ShowNotifications() const {
  imageNotification->sprite = spritesNotification.at(Prefs().GetInt(pref::kNotificationsOff));
}

void ScripForSettings::ShowLanguage() const { TextNazvanieYazika->SetText(_l10nService->Pick(nameLanguage)); }

}  // namespace game
