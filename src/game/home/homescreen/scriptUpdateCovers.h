#pragma once

#include "engine/scene/Component.h"

namespace game {

class NewHomeSceneScript;

/// Keeps one story's cover only while one of these cards is on screen.
class scriptUpdateCovers : public engine::Component {
 public:
  static void Describe(engine::Schema<scriptUpdateCovers>& schema);

 protected:
  void OnFrame() override;

 private:
  int numHist = 0;
  engine::Ref<engine::Node> dostupnoHist;  ///< The card in the available row.
  engine::Ref<engine::Node> AllHist;
  engine::Ref<engine::Node> EndHist;
  engine::Ref<engine::Node> SpecHist;
  engine::Ref<engine::Node> VerticalHist;
  engine::Ref<NewHomeSceneScript> newHomeSceneScript;
};

}  // namespace game
