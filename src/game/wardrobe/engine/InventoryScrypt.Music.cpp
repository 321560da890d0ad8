/*
 * Plays the wardrobe's music and cross-fades between it and the story's, as long as musicVklVikl
 * is 0. The wardrobe track starts looped at volume 0, so the fade alone brings it up, and two
 * seconds after zapuskMusicingame the fade runs the other way.
 */
#include "game/wardrobe/engine/InventoryScrypt.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "game/story/controller/LevelTable.h"
#include "game/story/controller/MusicCrossFade.h"
#include "game/story/controller/MyInk.h"

namespace game {
namespace {
constexpr auto kHandBackDelay = 2s;
}  // namespace

void InventoryScrypt::StartWardrobeMusic() {
  audioSourceGarderob->SetClip(Story().Level().audioClip.at(0));
  audioSourceGarderob->SetLoop(true);
  audioSourceGarderob->SetVolume(0);
  if (Story().musicVklVikl != 0) return;
  audioSourceGarderob->Play();
  engine::Restart(HandMusicOver(true));
}

engine::Routine InventoryScrypt::zapuskMusicingame() {
  co_await engine::Wait(kHandBackDelay);
  // Read after the wait, so a change of the setting during the delay counts.
  if (Story().musicVklVikl == 0) engine::Restart(HandMusicOver(false));
}

engine::Routine InventoryScrypt::HandMusicOver(bool toWardrobe) {
  return CrossFadeMusic(this, engine::Ref<MyInk>(&Story()), audioSourceGarderob, toWardrobe);
}

}  // namespace game
