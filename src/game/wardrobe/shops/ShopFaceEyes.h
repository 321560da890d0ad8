#pragma once

#include "engine/scene/Component.h"

namespace game {

/// The shop of faces in a story with eye colours.
class ShopFaceEyes : public engine::Component {
 public:
  /// Sets every price to 0.
  void MakeFree();
};

}  // namespace game
