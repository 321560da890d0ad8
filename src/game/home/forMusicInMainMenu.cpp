#include "game/home/forMusicInMainMenu.h"

#include "engine/Engine.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Preferences.h"
#include "game/core/RemoteAssetHolder.h"
#include "game/home/NameSpaceMain.h"
#include "game/story/controller/StoryKeys.h"

namespace game {

namespace {

struct LiveMusic {
  engine::Ref<forMusicInMainMenu> instance;
};

void ApplySoundSwitch() {
  const int soundOff = engine::Prefs().GetInt(pref::kSoundOff);
  if (soundOff == 0 || soundOff == 1) engine::Get<engine::AudioMixer>().SetMasterVolume(soundOff == 1 ? 0 : 1);
}

}  // namespace

REGISTER_COMPONENT(forMusicInMainMenu);

void forMusicInMainMenu::Describe(engine::Schema<forMusicInMainMenu>& schema) {
  schema.Field("nameMusic", &forMusicInMainMenu::nameMusic).Required().Address();
  schema.Field("audioSource", &forMusicInMainMenu::audioSource).Required();
}

void forMusicInMainMenu::OnCreate() {
  auto& instance = engine::Get<LiveMusic>().instance;
  if (instance) return GetNode().Destroy();
  instance = this;
  GetNode().KeepAcrossScenes();
  if (!engine::Get<NameSpaceMain>().goMusicInMainMenu) LoadAndPlay();
}

engine::Task<> forMusicInMainMenu::LoadAndPlay() {
  const auto load = engine::Library().Load<engine::AudioClip>(nameMusic);
  if (const auto holder = RemoteAssetHolder::Find()) holder->musicInMainMenuAddress = load;
  musicClip = co_await load;
  ApplySoundSwitch();
  if (!musicClip) co_return;

  auto& shared = engine::Get<NameSpaceMain>();
  shared.audioClip = musicClip;
  shared.goMusicInMainMenu = GetNode();
  audioSource->SetClip(musicClip);
  audioSource->SetLoop(true);
  audioSource->Play();
}

}  // namespace game
