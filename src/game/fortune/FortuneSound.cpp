/*
 * Plays a numbered clip through the audio source on its own node, and exposes the pointer's flag
 * to the scene.
 */
#include "game/fortune/FortuneSound.h"

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace game {

REGISTER_COMPONENT(FortuneSound);
REGISTER_COMPONENT(UkazatelSound);

void FortuneSound::Describe(engine::Schema<FortuneSound>& schema) {
  schema.Field("fortuneAudioClips", &FortuneSound::fortuneAudioClips).Required();
}

void FortuneSound::PlaySound(int soundNum, float volume) const {
  const auto source = GetNode().Get<engine::AudioSource>();
  source->SetVolume(volume);
  // A number outside the list throws std::out_of_range. The volume was set on the source itself,
  // not on this one sound.
  source->PlayOneShot(fortuneAudioClips.at(soundNum));
}

void UkazatelSound::Describe(engine::Schema<UkazatelSound>& schema) {
  schema.Field("isUkazatelSound", &UkazatelSound::isUkazatelSound);
}

}  // namespace game
