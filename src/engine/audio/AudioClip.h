#pragma once

#include <memory>

#include "engine/base/Asset.h"

struct Mix_Chunk;

namespace engine {

/// A decoded sound. Without a sound device only its length is known.
class AudioClip : public Asset {
 public:
  AudioClip(std::shared_ptr<Mix_Chunk> samples, float seconds) : _samples(std::move(samples)), _seconds(seconds) {}

  float Seconds() const { return _seconds; }
  Mix_Chunk* Samples() const { return _samples.get(); }

 private:
  std::shared_ptr<Mix_Chunk> _samples;
  float _seconds;
};

}  // namespace engine
