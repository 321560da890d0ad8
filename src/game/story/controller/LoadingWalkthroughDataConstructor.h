#pragma once

#include "game/story/controller/ScenePart.h"

namespace game {

class ProgressService;
class SaveLoadService;
class WardrobeService;
struct Slot;

/// Builds the Ink story and restores its state from the server, as the start mode asks.
class LoadingWalkthroughDataConstructor : public ScenePart {
 public:
  using ScenePart::ScenePart;

  /// Ends by asking for the first location, or else with an error window.
  engine::Routine LoadingWalkthroughData();

 private:
  // These throw when the server fails or refuses, and `ink::Error` for a script or state that cannot be read.
  engine::Task<> Restore();
  engine::Task<> ContinueStory();
  engine::Task<> BeginFromEmptySlot();
  engine::Task<> RestartStory();
  engine::Task<> RestartChapter();
  engine::Task<> RestartBook();
  engine::Task<> FetchBookStart();

  void BuildStory();
  void LoadStateOfSlot();
  /// True when it changed the state.
  bool RepairSavedChoices();
  void MarkOpened(int chapter);
  void RequestSceneAssets();
  engine::Task<> SendOpenedSlot();

  engine::Inject<ProgressService> _progressService;
  engine::Inject<WardrobeService> _wardrobeService;
  engine::Inject<SaveLoadService> _saveLoadService;
};

}  // namespace game
