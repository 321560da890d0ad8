/*
 * Binds the component to its scene and prepares it for the story. Describe names the fields and
 * handlers, OnCreate finds the notification manager on the same node, and OnStart reads the stored
 * choices and begins listening for a later save of this story. That listener ends in
 * LeaveForLaterSave, so the scene may be left without a button being pressed.
 */
#include "game/story/scene/HistoryScript.h"

#include "engine/Engine.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/notifications/NotificationManager.h"
#include "game/progress/SaveLoadService.h"
#include "game/story/controller/MyInk.h"
#include "game/story/controller/StoryKeys.h"
#include "game/wardrobe/engine/InventoryScrypt.h"

namespace game {

REGISTER_COMPONENT(HistoryScript);

void HistoryScript::Describe(engine::Schema<HistoryScript>& schema) {
  using Self = HistoryScript;
  schema.Field("inkScript", &Self::inkScript).Required();
  schema.Field("inventoryScrypt", &Self::inventoryScrypt).Required();

  schema.Field("imgPlashkaStat", &Self::imgPlashkaStat).Required();
  schema.Field("txtPlashkaStat", &Self::txtPlashkaStat).Required();
  schema.Field("txtPlashkaStatRichText", &Self::txtPlashkaStatRichText).Required();
  schema.Field("icoPlashkaStat", &Self::icoPlashkaStat).Required();
  schema.Field("messageForGlossary", &Self::_messageForGlossary).Required();
  schema.Field("txtMessageForGlossary", &Self::_txtMessageForGlossary).Required();
  schema.Field("VsplivausheeOkno", &Self::VsplivausheeOkno).Required();
  schema.Field("txtVsplivausheeOkno", &Self::txtVsplivausheeOkno).Required();
  schema.Field("txtInsidevsplivOknoMain", &Self::txtInsidevsplivOknoMain).Required();
  schema.Field("goBtnBackMotanie", &Self::goBtnBackMotanie).Required();
  schema.Handler("BackMotanie", &Self::BackMotanie);

  schema.Field("sprBtnSound", &Self::sprBtnSound);
  schema.Field("btnSound", &Self::btnSound).Required();
  schema.Field("btnNotification", &Self::btnNotification).Required();
  schema.Field("audioSource", &Self::audioSource);
  schema.Field("allMelodi", &Self::allMelodi).Required();
  // May be left empty, so the toggles test it before use.
  schema.Field("GarderobAudio", &Self::GarderobAudio);
  schema.Handler("VkViklAllMusic", &Self::VkViklAllMusic);
  schema.Handler("NotificationOffOn", &Self::NotificationOffOn);

  schema.Field("PanelSohranenie", &Self::PanelSohranenie).Required();
  schema.Handler("ExitScene", &Self::ExitScene);
  schema.Handler("CleanCache", &Self::CleanCache);
  // Two handler names lead to one method: either saves, unless maintenance is announced, and then
  // leaves the scene.
  schema.Handler("GetproverkaTelefona", &Self::SaveJson);
  schema.Handler("otpravkaJsonFrimInkSkript", &Self::SaveJson);
}

void HistoryScript::OnCreate() { notificationManager = GetNode().Get<NotificationManager>(); }

void HistoryScript::OnStart() {
  LVL = engine::Prefs().GetInt(pref::kStoryNumber);
  GetNode().SetTag("MainCamera");
  ShowToggles();
  // ShowToggles has just read the choice. Only muting is applied here; the volume is not raised
  // when the sound is on.
  if (musicOffOnn == 1) engine::Get<engine::AudioMixer>().SetMasterVolume(0);
  if (audioSource) audioSource->SetEnabled(false);
  _saveLoadService->LaterSaveStands.Add(*this, [this](int storyId, bool& isTold) {
    // With 3 as the story here, news of story 5 returns at once and leaves `isTold` as it was, so
    // this scene does not claim to have told the player.
    if (storyId != LVL) return;
    isTold = true;
    LeaveForLaterSave();
  });
}

}  // namespace game
