#pragma once

#include "game/story/controller/ScenePart.h"

namespace game {

/// Switches the chapter's music, and the melody played over it, when the script names another.
class MusicAndSoundConstructor : public ScenePart {
 public:
  /// The music's volume under the silent melody, and under any other.
  static constexpr float MUSIC_FULL = 0.7f;
  static constexpr float MUSIC_QUITER = 1.0f;

  using ScenePart::ScenePart;

  void CreateMusic();
  /// Switches the melody, unless the script has tied it to the typing.
  void CreateSound();
  engine::Routine SwitchMelody();
  /// Mutes the music for an ending, even in the middle of a fade.
  void Silence();

 private:
  engine::Routine SwitchMusic();
  int MusicLevel() const;
  void SetMusicLevel(int level);

  engine::Routine _musicSwitch;
};

}  // namespace game
