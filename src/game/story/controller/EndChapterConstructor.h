#pragma once

#include "game/story/controller/ChapterPosition.h"
#include "game/story/controller/EndingPart.h"

namespace game {

/// Moves the player's progress on to the next chapter.
class EndChapterConstructor : public EndingPart {
 public:
  using EndingPart::EndingPart;

  /// Ends when the server has the new position and its checkpoints.
  engine::Task<> SaveData();

 private:
  /// Decides what the chapter pays, and records it as finished.
  void ChangeStatePassedChapter();
  void EnterNextChapter();
  engine::Task<> Upload();

  ChapterPosition _ended;
};

}  // namespace game
