#pragma once

#include "game/story/controller/EndingPart.h"

namespace game {

/// Records the story as completed, with its bonus and its achievements.
class EndStoryConstructor : public EndingPart {
 public:
  using EndingPart::EndingPart;

  /// Ends when the server has the completed story.
  engine::Task<> SaveData();

 private:
  void PayFirstCompletion() const;
};

}  // namespace game
