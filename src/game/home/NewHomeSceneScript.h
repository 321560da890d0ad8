#pragma once

#include "engine/scene/Component.h"

namespace game {

class NewHomeSceneScript : public engine::Component {
 public:
  void ZapuskChooseHistory();
  void getTextUnderCover();
};

}  // namespace game
