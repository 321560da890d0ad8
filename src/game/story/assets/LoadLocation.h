#pragma once

#include "engine/di/Container.h"
#include "game/story/assets/LoadAssetsOnStartStory.h"

namespace game {

class IL10nService;
class ProgressService;

/// Places the chapter's first location, and brings the scene into the state that the script expects there.
class LoadLocation : public StartLoader {
 public:
  using StartLoader::StartLoader;

  engine::Task<bool> Load() override;

 private:
  void DataForLocationOnStart();
  void FrameLocation();
  void LocationSettings();
  void CheckForShowLayers();
  void CheckEffects();
  void RenameNpc();
  void CheckNpcFromArrays();

  engine::Inject<IL10nService> _l10nService;
  engine::Inject<ProgressService> _progressService;
};

}  // namespace game
