#pragma once

#include "engine/scene/Component.h"

namespace game {

class ScriptForDownBar;

class ScriptForShopBarFortuneWell : public engine::Component {
 public:
  void showAll();

  engine::Ref<engine::Node> CanvasForEmeraldsAndKeys;
  engine::Ref<ScriptForDownBar> scriptForDownBar;
};

}  // namespace game
