#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
}

namespace game {

/// The wheel's sounds, played on the audio source of its node.
class FortuneSound : public engine::Component {
 public:
  static constexpr int kPointer = 0;
  static constexpr int kPrize = 1;

  static void Describe(engine::Schema<FortuneSound>& schema);

  void PlaySound(int soundNum, float volume = 1) const;

 private:
  std::vector<std::shared_ptr<engine::AudioClip>> fortuneAudioClips;
};

/// On the wheel's pointer ("ukazatel"), whose animation raises the flag for each click.
class UkazatelSound : public engine::Component {
 public:
  static void Describe(engine::Schema<UkazatelSound>& schema);

  bool isUkazatelSound = false;
};

}  // namespace game
