#pragma once

#include <string>

#include "game/story/assets/LoadAssetsOnStartStory.h"

namespace game {

/// Settles which face the hero wears, downloads the rest of the story, and puts that face in place.
class LoadCharacter : public StartLoader {
 public:
  using StartLoader::StartLoader;

  engine::Task<bool> Load() override;

 private:
  /// "Choice of face and make-up": returns the address of the worn face.
  std::string ViborFacemakiyazh();
  std::string ChooseFace(const std::string& wornName);
  std::string ChooseFaceWithEyes(const std::string& wornName);
  engine::Task<bool> DownloadStory();
};

}  // namespace game
