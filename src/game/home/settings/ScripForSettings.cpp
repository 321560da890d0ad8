/*
 * Shows the sound, notification and language settings and reacts to their buttons. Preferences
 * hold the state of the two switches: the icons are drawn from what is stored, so a press has to
 * change the stored value first. Outside the settings scene the language and cache buttons are
 * locked at start.
 */
#include "game/home/settings/ScripForSettings.h"

#include "engine/Engine.h"
#include "engine/audio/AudioMixer.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/IL10nService.h"
#include "game/core/Panels.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/SceneNames.h"
#include "game/core/notifications/NotificationManager.h"
#include "game/home/ScriptForShopBarFortuneWell.h"
#include "game/story/controller/StoryKeys.h"

namespace game {
namespace {

using engine::Prefs;
using Self = ScripForSettings;

constexpr const char* kSettingsScene = "NewSettingsScene";
constexpr float kLockedAlpha = 0.5f;
constexpr auto kPanelFade = 0.4s;

/// 0 on, 1 off; nothing for a value that is neither.
std::optional<int> StoredSwitch(const char* key) {
  // A stray value such as 2 gives nothing, and each caller decides what that means: sound stays as
  // it is, notifications count as on.
  const int value = Prefs().GetInt(key);
  return value == 0 || value == 1 ? std::optional(value) : std::nullopt;
}

// The control needs both a GraphicGroup and a Button.
void Lock(const engine::Node& control) {
  control.Get<engine::GraphicGroup>()->alpha = kLockedAlpha;
  control.Get<engine::Button>()->SetInteractable(false);
}

}  // namespace

REGISTER_COMPONENT(ScripForSettings);

void Self::Describe(engine::Schema<Self>& schema) {
  schema.Field("btnExitSettings", &Self::btnExitSettings);
  schema.Field("imageMusic", &Self::imageMusic).Required();
  schema.Field("spritesMusic", &Self::spritesMusic).Required();
  schema.Field("imageNotification", &Self::imageNotification).Required();
  schema.Field("spritesNotification", &Self::spritesNotification).Required();
  schema.Field("TextNazvanieYazika", &Self::TextNazvanieYazika).Required();
  schema.Field("nameLanguage", &Self::nameLanguage).Required();
  schema.Field("btnNextLanguage", &Self::btnNextLanguage).Required();
  schema.Field("btnClearCache", &Self::btnClearCache).Required();
  schema.Field("lockedNote", &Self::lockedNote);
  schema.Field("CanvasLegkoeZatemnenie", &Self::CanvasLegkoeZatemnenie);
  schema.Field("PanelCleanCache", &Self::PanelCleanCache);
  schema.Field("showPanel", &Self::showPanel);
  schema.Field("hidePanel", &Self::hidePanel);
  schema.Handler("VklViklMusic", &Self::VklViklMusic);
  schema.Handler("VklViklNatification", &Self::VklViklNatification);
  schema.Handler("ChooseLanguage", &Self::ChooseLanguage);
  schema.Handler("CleanCache", &Self::CleanCache);
  schema.Handler("ClosePanelCleanCache", &Self::ClosePanelCleanCache);
}

void Self::OnStart() {
  // Sets the volume as well as the icon, so a stored mute takes effect when the screen starts.
  ApplySound();
  ShowLanguage();
  ShowNotifications();
  if (scenes::IsActive(kSettingsScene)) {
    ScriptForShopBarFortuneWell::Place(menubar::kSettings);
  } else {
    Lock(*btnNextLanguage);
    Lock(*btnClearCache);
    // The note is an optional field.
    if (lockedNote) lockedNote->SetActive(true);
  }
}

void Self::VklViklMusic() const {
  const std::optional<int> isOff = StoredSwitch(pref::kSoundOff);
  if (!isOff) return;
  // Turns 0 into 1 and 1 into 0. It is stored before ApplySound, which reads it back.
  Prefs().SetInt(pref::kSoundOff, 1 - *isOff);
  Prefs().Save();
  ApplySound();
}

void Self::ApplySound() const {
  const std::optional<int> isOff = StoredSwitch(pref::kSoundOff);
  if (!isOff) return;
  // The value doubles as the index, on at 0 and off at 1; StoredSwitch has ruled out anything past
  // the two sprites.
  imageMusic->sprite = spritesMusic[*isOff];
  engine::Get<engine::AudioMixer>().SetMasterVolume(*isOff ? 0.f : 1.f);
}

void Self::VklViklNatification() const {
  // A NotificationManager must exist, and it must have stored the new value on return, since the
  // icon is read from preferences next.
  engine::FindComponent<NotificationManager>(engine::Search::All)->NotificationOffOn();
  ShowNotifications();
}

void Self::ShowNotifications() const {
  imageNotification->sprite = spritesNotification[StoredSwitch(pref::kNotificationsOff).value_or(0)];
}

void Self::ChooseLanguage() const {
  // The language has to change before the name is picked for it.
  _l10nService->NextLang();
  ShowLanguage();
}

void Self::ShowLanguage() const { TextNazvanieYazika->SetText(_l10nService->Pick(nameLanguage)); }

void Self::OpenPanelCleanCash() const {
  // Both clearing passes end here, so this is where the dimming goes.
  CanvasLegkoeZatemnenie->SetActive(false);
  ShowPanel(PanelCleanCache, showPanel);
}

void Self::ClosePanelCleanCache() const { HidePanel(PanelCleanCache, hidePanel, kPanelFade); }

}  // namespace game
