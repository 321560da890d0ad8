#pragma once

#include <functional>

#include "game/story/controller/ScenePart.h"

namespace game {

class ProgressService;
class SaveLoadService;
struct StoryData;

/// What the end of a chapter and the end of the story have in common.
class EndingPart : public ScenePart {
 public:
  using ScenePart::ScenePart;

 protected:
  StoryData& SharedData() const;
  /// Fills the stat plates with this chapter's gains.
  void ShowModifiedStatsForChapter() const;
  /// Takes the Ink state and the position into the slot.
  void SaveWalkThrought() const;

  /// Repeats `save` through the network-error window until the server has taken it.
  engine::Task<> Insist(std::function<engine::Task<bool>()> save) const;
  /// The same for all that is queued of the current slot and its story.
  engine::Task<> InsistOnUpload() const;

  engine::Inject<ProgressService> _progressService;
  engine::Inject<SaveLoadService> _saveLoadService;
};

}  // namespace game
