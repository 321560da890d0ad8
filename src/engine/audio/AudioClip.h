#pragma once

#include <memory>
#include <string>

#include "engine/base/Asset.h"

struct Mix_Chunk;

namespace engine {

/// A decoded sound. Without a sound device only its length is known.
class AudioClip : public Asset {
 public:
  AudioClip(std::shared_ptr<Mix_Chunk> samples, float seconds) : _samples(std::move(samples)), _seconds(seconds) {}

  /// Decodes a sound file's bytes (OGG Vorbis, WAV), such as a download's. Throws when they are no sound. Without a
  /// sound device the clip is silent and its length 0.
  static std::shared_ptr<AudioClip> Decode(const std::string& bytes);

  float Seconds() const { return _seconds; }
  Mix_Chunk* Samples() const { return _samples.get(); }

 private:
  std::shared_ptr<Mix_Chunk> _samples;
  float _seconds;
};

}  // namespace engine
