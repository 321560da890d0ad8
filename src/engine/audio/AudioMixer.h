#pragma once

#include <memory>
#include <vector>

namespace engine {

class AudioClip;
struct MixerLibrary;

/// The run's sound output: `Get<AudioMixer>()`. Until a device is open, everything plays silently.
class AudioMixer {
 public:
  AudioMixer() = default;
  AudioMixer(const AudioMixer&) = delete;
  ~AudioMixer();

  /// Call it, or `PromiseDevice`, before any sound is loaded. The device opens on a thread of its own, and sounds that
  /// load meanwhile wait for it. Without a device it warns, and the game goes on in silence.
  void OpenDevice();
  /// Sounds that load from now on get the device that `OpenDevice` opens later, or that opens as soon as one of them
  /// needs it.
  void PromiseDevice();

  /// Scales all sound; clamped to 0..1.
  void SetMasterVolume(float volume);
  float MasterVolume() const { return _masterVolume; }

 private:
  friend class Voice;
  static constexpr int kNoChannel = -1;

  /// The open device, waiting while it opens; null without one.
  const MixerLibrary* Device();
  int TakeChannel();

  std::vector<int> _freeChannels;
  float _masterVolume = 1;
  bool _isAsked = false;
  /// Whether `_device` is known.
  bool _isSettled = false;
  const MixerLibrary* _device = nullptr;
};

/// One playing of a clip, which stops when the voice goes. It keeps time by the frame clock, so that the game behaves
/// the same with a device and without one.
class Voice {
 public:
  Voice(std::shared_ptr<AudioClip> clip, bool loop, float volume);
  Voice(const Voice&) = delete;
  ~Voice();

  void SetVolume(float volume);
  void SetLoop(bool loop);
  void SetPaused(bool isPaused);

  bool IsPaused() const { return _isPaused; }
  bool HasEnded() const;

 private:
  double SecondsPlayed() const;
  void StartChannel();

  std::shared_ptr<AudioClip> _clip;
  const MixerLibrary* _device;
  int _channel;
  bool _loop;
  bool _isPaused = false;
  double _secondsBeforeResuming = 0;
  double _resumedAt;
};

}  // namespace engine
