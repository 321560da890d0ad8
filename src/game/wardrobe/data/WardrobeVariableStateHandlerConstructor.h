#pragma once

#include "engine/di/Container.h"
#include "game/story/controller/ScenePart.h"
#include "game/wardrobe/data/IndexedWardrobeVariableStateHandlerConstructor.h"

namespace game {

class ProgressService;
class WardrobeService;

/// Serves a line's wardrobe variables: switches, grants, questions and dressing. Each is put back to rest.
class WardrobeVariableStateHandlerConstructor : public ScenePart {
 public:
  using ScenePart::ScenePart;

  /// A step that fails is logged, and the line goes on.
  void Run();

 private:
  // Legacy stories only.
  void SwitchWardrobe();
  void GiveThingInWardrobe();

  void ResetFragments();
  void DestroyDecoration();
  void CheckBuyDress();
  void CheckRoulletNpc();
  void PutOnClothe();
  void PutOnHairs();

  engine::Inject<ProgressService> _progressService;
  engine::Inject<WardrobeService> _wardrobeService;
  IndexedWardrobeVariableStateHandlerConstructor _indexedHandler{_myInk};
};

}  // namespace game
