#pragma once

#include "game/story/controller/ScenePart.h"

namespace game {

/// Continues the story by one line, and either sends it to the screen or holds it back for an overlay.
class NextInkAfterTap : public ScenePart {
 public:
  using ScenePart::ScenePart;

  /// After a tap or a choice.
  engine::Routine NextInk();
  /// After a shop, mini-game, epigraph or camera move. The line that opened it is never shown.
  void AfterShops();

 private:
  /// The ordinary line.
  void PrologueFalse();
  /// The line after the chapter intro.
  engine::Routine PrologueTrue();
  bool FixStory19StartBook2Chap7();

  /// Both are false when the story failed, which has then been reported; no trigger is checked after that.
  bool Continue();
  bool ReadLine();
  bool LineIsHeldBack() const;
  bool IsEpigraphInPlace() const;
  void CheckTriggers();

  bool _hasFailed = false;
};

}  // namespace game
