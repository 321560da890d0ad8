#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace game {

class ShowHideCanvasprofilAvatar : public engine::Component {
 public:
  engine::Ref<engine::Text> txtID;
  engine::Ref<engine::Node> btnEnter;
  engine::Ref<engine::Node> btnExit;
};

}  // namespace game
