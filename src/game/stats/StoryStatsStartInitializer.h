#pragma once

#include "game/story/controller/ScenePart.h"

namespace game {

/// Seeds the slot's stats from the restored story.
class StoryStatsStartInitializer : public ScenePart {
 public:
  StoryStatsStartInitializer(MyInk& myInk, int storyId);

  void InitializeOnStart();
};

}  // namespace game
