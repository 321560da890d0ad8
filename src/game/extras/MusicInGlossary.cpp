/*
 * Loops a panel's clip on the wardrobe's audio source and leaves the exchange with the story's
 * music to CrossFadeMusic. PlayClip stores the references that StopClip later uses to fade back.
 */
#include "game/extras/MusicInGlossary.h"

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/story/controller/MusicCrossFade.h"
#include "game/story/controller/MyInk.h"
#include "game/wardrobe/engine/InventoryScrypt.h"

namespace game {

REGISTER_COMPONENT(MusicInGlossary);

void MusicInGlossary::Describe(engine::Schema<MusicInGlossary>& schema) {
  schema.Field("Clip", &MusicInGlossary::Clip);
  schema.Handler("StopClip", &MusicInGlossary::StopClip);
}

void MusicInGlossary::PlayClip(engine::Ref<game::MyInk> myInk, std::shared_ptr<engine::AudioClip> clip) {
  MyInk = myInk;
  Clip = std::move(clip);
  AudioSourceGlossary = MyInk->inventoryScrypt->audioSourceGarderob;
  AudioSourceGlossary->SetClip(Clip);
  AudioSourceGlossary->SetLoop(true);
  // Must precede Play, or the clip could be heard at the source's former volume before the fade
  // takes hold.
  AudioSourceGlossary->SetVolume(0);
  // The source is prepared but not started, so StopClip finds nothing playing to fade.
  if (MyInk->musicVklVikl != 0) return;
  AudioSourceGlossary->Play();
  engine::Restart(CrossFadeMusic(this, MyInk, AudioSourceGlossary, true));
}

void MusicInGlossary::StopClip() {
  // With sound off nothing was handed over; the story's sources stay as the sound switch keeps them.
  if (!AudioSourceGlossary || !AudioSourceGlossary->IsPlaying()) return;
  engine::Restart(CrossFadeMusic(this, MyInk, AudioSourceGlossary, false));
}

}  // namespace game
