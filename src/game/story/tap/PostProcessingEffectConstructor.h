#pragma once

#include "engine/scene/Node.h"
#include "game/story/controller/ScenePart.h"

namespace game {

/// Moves things into or out of the one render layer that the story camera draws when it blurs.
/// Each operation moves its object to `MyInk::nameLayer`.
class PostProcessingEffectConstructor : public ScenePart {
 public:
  using ScenePart::ScenePart;

  /// The location; also sets the camera as `MyInk::indexForCam` says.
  void NewLayerinObject();
  void NewLayerCanvasConecinObject();  ///< The end screen's panel.
  void NewLayerFonKonecinObject();     ///< Its backdrop.
  void NewLayerPersinObject();         ///< The figures.
  /// The story's canvas, which is put into the world for the camera to see.
  void NewLayerCanvasAllTextObject();

 private:
  void MoveToLayer(const engine::Ref<engine::Node>& node);
};

}  // namespace game
