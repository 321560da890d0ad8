#pragma once

#include "game/story/controller/ScenePart.h"

namespace game {

class IL10nService;

/// Picks the line that a restored story opens on.
class TextFromInkOnStartStorySceneConstructor : public ScenePart {
 public:
  using ScenePart::ScenePart;

  /// Leaves the line in `MyInk::NewText`, or stops the start with the error window.
  void GetFirstTextFromInk();

 private:
  void PickLine();
  void PickRestoredLine();
  void StayAtLastLine();

  engine::Inject<IL10nService> _l10nService;
};

}  // namespace game
