#pragma once

#include "engine/async/Task.h"
#include "engine/di/Container.h"
#include "game/story/controller/InkVariables.h"

namespace game {

class MyInk;

/// One aspect of the story scene: a plain object that the controller builds once and keeps for life.
///
/// Its coroutines run on the controller's behalf, so a `Routine` ends when the scene is left.
class ScenePart {
 public:
  explicit ScenePart(MyInk& myInk) : _myInk(myInk) {}
  ScenePart(const ScenePart&) = delete;
  ScenePart& operator=(const ScenePart&) = delete;

  const engine::Object& Owner() const;

 protected:
  ~ScenePart() = default;

  InkVariables Vars() const;

  MyInk& _myInk;
};

}  // namespace game
