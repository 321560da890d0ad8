#pragma once

#include "engine/scene/Component.h"

namespace game {

class MyInk;

/// One line on screen.
class TextAndImageinInkText : public engine::Component {
 public:
  /// Prepares the template, so that every copy knows the scene.
  void WireTo(MyInk& myInk);

 protected:
  void OnStart() override;
};

}  // namespace game
