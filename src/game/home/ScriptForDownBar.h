#pragma once

#include "engine/scene/Component.h"

namespace game {

class ScriptForDownBar : public engine::Component {
 public:
  int startBtn = 0;
};

}  // namespace game
