#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class AudioClip;
class Voice;

/// Plays one clip at a time, and any number of one-shots over it. It is silent, and refuses to play, while it is
/// disabled or its node is off.
class AudioSource : public Component {
 public:
  static void Describe(Schema<AudioSource>& schema);

  AudioSource();
  ~AudioSource() override;

  /// Another clip stops the one that is playing.
  void SetClip(std::shared_ptr<AudioClip> clip);
  const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
  void SetLoop(bool loop);
  bool Loops() const { return _loop; }
  /// Clamped to 0..1.
  void SetVolume(float volume);
  float Volume() const { return _volume; }

  /// Goes on after `Pause`; otherwise starts the clip from its beginning.
  void Play();
  void PlayOneShot(std::shared_ptr<AudioClip> clip);
  void Pause();
  void Resume();
  void Stop();
  bool IsPlaying() const;

  void OnFieldsChanged() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float AudibleVolume() const { return _isMuted ? 0 : _volume; }
  void SetPaused(bool isPaused);

  std::shared_ptr<AudioClip> _clip;
  float _volume = 1;
  bool _loop = false;
  bool _isMuted = false;
  bool _playOnEnable = true;

  std::unique_ptr<Voice> _voice;
  std::vector<std::unique_ptr<Voice>> _oneShots;
};

}  // namespace engine
