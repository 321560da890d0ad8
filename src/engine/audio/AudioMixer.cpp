/*
 * Shares the mixer's channels among voices and keeps each voice's time. The mixer looks for its
 * device when a voice with samples first needs it, and each such voice takes a channel and returns
 * it on destruction. A voice without a channel is silent but still counts time, so whether it has
 * ended never depends on the hardware.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerLibrary.h"
#include "engine/base/System.h"
#include "engine/base/Time.h"

namespace engine {
namespace {

constexpr int kChannelCount = 48;
constexpr int kForever = -1;

// Maps 0..1 to the mixer's 0..128, so 0.5 gives 64.
int ToMixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

}  // namespace

AudioMixer::~AudioMixer() {
  if (_isAsked) MixerLibrary::Close();
}

void AudioMixer::OpenDevice() {
  _isAsked = true;
  MixerLibrary::StartOpening();
}

void AudioMixer::PromiseDevice() {
  _isAsked = true;
  MixerLibrary::Promise();
}

const MixerLibrary* AudioMixer::Device() {
  // Before a device is asked for, the answer is null but not final, so a later `OpenDevice` still
  // counts.
  if (_isSettled || !_isAsked) return _device;
  // Set before `SetMasterVolume` below, which passes the volume on only once settled. A failed
  // opening is final too.
  _isSettled = true;
  _device = MixerLibrary::Opened();
  if (!_device) return nullptr;
  _device->Mix_AllocateChannels(kChannelCount);
  for (int channel = 0; channel < kChannelCount; ++channel) _freeChannels.push_back(channel);
  SetMasterVolume(_masterVolume);
  return _device;
}

void AudioMixer::SetMasterVolume(float volume) {
  _masterVolume = std::clamp(volume, 0.f, 1.f);
  if (_isSettled && _device) _device->Mix_MasterVolume(ToMixerVolume(_masterVolume));
}

int AudioMixer::TakeChannel() {
  if (_freeChannels.empty()) return kNoChannel;
  const int channel = _freeChannels.back();
  _freeChannels.pop_back();
  return channel;
}

// Members are initialised in the order of their declaration: `_device` reads `_clip`, and
// `_channel` reads `_device`.
Voice::Voice(std::shared_ptr<AudioClip> clip, bool loop, float volume)
    : _clip(std::move(clip)),
      _device(_clip->Samples() ? Get<AudioMixer>().Device() : nullptr),
      _channel(_device ? Get<AudioMixer>().TakeChannel() : AudioMixer::kNoChannel),
      _loop(loop),
      _resumedAt(RealTime()) {
  SetVolume(volume);
  StartChannel();
}

Voice::~Voice() {
  AudioMixer* mixer = Find<AudioMixer>();
  // The mixer may already be gone, and the device with it.
  if (_channel == AudioMixer::kNoChannel || !mixer) return;
  // Halted before the channel goes back, so its next owner does not inherit this sound.
  _device->Mix_HaltChannel(_channel);
  mixer->_freeChannels.push_back(_channel);
}

void Voice::StartChannel() {
  if (_channel == AudioMixer::kNoChannel) return;
  _device->Mix_PlayChannel(_channel, _clip->Samples(), _loop ? kForever : 0);
  // `SetLoop` can restart a paused voice, which has to stay paused.
  if (_isPaused) _device->Mix_Pause(_channel);
}

void Voice::SetVolume(float volume) {
  if (_channel != AudioMixer::kNoChannel) _device->Mix_Volume(_channel, ToMixerVolume(volume));
}

void Voice::SetLoop(bool loop) {
  // A clip that has ended is not revived by switching looping on.
  if (loop == _loop || HasEnded()) return;
  // The mixer cannot change this for a playing channel, so the clip starts over.
  _loop = loop;
  _secondsBeforeResuming = 0;
  _resumedAt = RealTime();
  StartChannel();
}

void Voice::SetPaused(bool isPaused) {
  // Bank the time while `_isPaused` still holds the old state. A voice paused after 1.5 s and
  // resumed 10 s later goes on from 1.5 s.
  _secondsBeforeResuming = SecondsPlayed();
  _resumedAt = RealTime();
  _isPaused = isPaused;
  if (_channel != AudioMixer::kNoChannel) (isPaused ? _device->Mix_Pause : _device->Mix_Resume)(_channel);
}

double Voice::SecondsPlayed() const { return _secondsBeforeResuming + (_isPaused ? 0 : RealTime() - _resumedAt); }

// A clip of length 0 has ended at once unless it loops.
bool Voice::HasEnded() const { return !_loop && SecondsPlayed() >= _clip->Seconds(); }

}  // namespace engine
