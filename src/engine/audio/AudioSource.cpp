/*
 * Component that owns one main voice and a list of one-shots, and stops a sound by destroying its
 * voice. Setters and field edits meet in `OnFieldsChanged`, which clamps the volume and passes the
 * settings on to the living voices. Enabling may start the clip, and disabling drops every voice.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Schema.h"

namespace engine {

REGISTER_COMPONENT(AudioSource);

void AudioSource::Describe(Schema<AudioSource>& schema) {
  schema.Field("clip", &AudioSource::_clip);
  schema.Field("volume", &AudioSource::_volume);
  schema.Field("loop", &AudioSource::_loop);
  schema.Field("muted", &AudioSource::_isMuted);
  schema.Field("playOnEnable", &AudioSource::_playOnEnable);
  schema.Handler("Play", &AudioSource::Play);
  schema.Handler("Stop", &AudioSource::Stop);
}

// Defined here because the header only declares `Voice`, and destroying a `unique_ptr` needs the
// complete type.
AudioSource::AudioSource() = default;

AudioSource::~AudioSource() = default;

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  // Setting the same clip again leaves it playing.
  if (clip != _clip) _voice.reset();
  _clip = std::move(clip);
}

void AudioSource::SetLoop(bool loop) {
  _loop = loop;
  OnFieldsChanged();
}

void AudioSource::SetVolume(float volume) {
  _volume = volume;
  OnFieldsChanged();
}

void AudioSource::OnFieldsChanged() {
  _volume = std::clamp(_volume, 0.f, 1.f);
  // Comes before the early return, since one-shots may play without a main voice.
  for (const auto& oneShot : _oneShots) oneShot->SetVolume(AudibleVolume());
  if (!_voice) return;
  _voice->SetVolume(AudibleVolume());
  // A changed loop setting starts an unfinished clip over; an unchanged one has no effect.
  _voice->SetLoop(_loop);
}

void AudioSource::Play() {
  // Resuming also wakes the paused one-shots.
  if (_voice && _voice->IsPaused()) return Resume();
  // Dropped first, so that its channel is free again when the new voice asks for one. This also
  // stops the old sound if the source may not play.
  _voice.reset();
  if (_clip && IsRunning()) _voice = std::make_unique<Voice>(_clip, _loop, AudibleVolume());
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip) {
  // An ended one-shot keeps its channel until it is cleared, so this makes room before another is
  // added. Paused ones that have not ended stay.
  std::erase_if(_oneShots, [](const auto& oneShot) { return oneShot->HasEnded(); });
  if (clip && IsRunning()) _oneShots.push_back(std::make_unique<Voice>(std::move(clip), false, AudibleVolume()));
}

void AudioSource::Pause() { SetPaused(true); }

void AudioSource::Resume() { SetPaused(false); }

void AudioSource::SetPaused(bool isPaused) {
  if (_voice) _voice->SetPaused(isPaused);
  for (const auto& oneShot : _oneShots) oneShot->SetPaused(isPaused);
}

void AudioSource::Stop() {
  _voice.reset();
  _oneShots.clear();
}

bool AudioSource::IsPlaying() const {
  const auto sounds = [](const auto& voice) { return voice && !voice->IsPaused() && !voice->HasEnded(); };
  return sounds(_voice) || std::ranges::any_of(_oneShots, sounds);
}

void AudioSource::OnEnable() {
  if (_playOnEnable) Play();
}

// Voices are dropped rather than paused, so enabling the source again cannot continue the clip.
void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
