#pragma once

#include "engine/scene/Component.h"

namespace game {

class MyInk;

/// "Activate the end canvas": brings up the end screen's backdrop and puts the story's canvas behind it.
class CanvasKonecActivirovat : public engine::Component {
 public:
  static void Describe(engine::Schema<CanvasKonecActivirovat>& schema);

 private:
  void OnEnable() override;
  engine::Routine FitToScreen();

  engine::Ref<MyInk> inkScript;
  engine::Ref<engine::Node> FonKonecglavi;  ///< The backdrop.
};

}  // namespace game
