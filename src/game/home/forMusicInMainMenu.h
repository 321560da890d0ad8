#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

/// The menu music. The first one lives for the rest of the run, and those of later scenes destroy themselves.
/// Others switch it off and on through `NameSpaceMain::goMusicInMainMenu`.
class forMusicInMainMenu : public engine::Component {
 public:
  static void Describe(engine::Schema<forMusicInMainMenu>& schema);

 protected:
  void OnCreate() override;

 private:
  engine::Task<> LoadAndPlay();

  std::string nameMusic;
  engine::Ref<engine::AudioSource> audioSource;
  std::shared_ptr<engine::AudioClip> musicClip;
};

}  // namespace game
