#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Switches a location's layers.
class NewShowHideLayers : public engine::Component {
 public:
  void ShowLayer();
};

}  // namespace game
