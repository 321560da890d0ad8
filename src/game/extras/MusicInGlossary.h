#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class MyInk;

/// Plays an extras panel's own music in place of the story's, on the source that the wardrobe's music borrows. A
/// panel adds it to its own node the first time it has music to play.
class MusicInGlossary : public engine::Component {
 public:
  static void Describe(engine::Schema<MusicInGlossary>& schema);

  /// Starts the clip silently and fades the story's music out and the clip in; with sound off, plays nothing.
  void PlayClip(engine::Ref<game::MyInk> myInk, std::shared_ptr<engine::AudioClip> clip);
  /// Fades the clip out and the story's music back in.
  void StopClip();

  engine::Ref<game::MyInk> MyInk;
  std::shared_ptr<engine::AudioClip> Clip;
  engine::Ref<engine::AudioSource> AudioSourceGlossary;
};

}  // namespace game
