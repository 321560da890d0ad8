#pragma once

#include "engine/scene/Component.h"
#include "game/story/controller/InkVariables.h"

namespace game {

class MyInk;

/// A component that acts on the story's variables whenever it is switched on. Outside a story it does nothing.
class InkBoundComponent : public engine::Component {
 public:
  static void Describe(engine::Schema<InkBoundComponent>& schema);

  /// Found by its tag, unless it is given.
  engine::Ref<MyInk> myInk;

 protected:
  void OnEnable() override;
  virtual void Apply(const InkVariables& vars) = 0;
};

}  // namespace game
