#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Runs the pop-ups of a start, daily reward first.
class PhpNewEveryDayNagrada : public engine::Component {
 public:
  void LoadEverydaynagrada();

  /// They have run; clearing it allows one more run.
  bool isStart = false;
};

}  // namespace game
