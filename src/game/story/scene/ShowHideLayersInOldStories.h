#pragma once

#include "game/story/controller/ScenePart.h"

namespace game {

/// The older stories' way to switch layers: ten objects of the scene itself, each with a variable. The eighth
/// stands for the blurred view, and the tenth is a red pulse.
class ShowHideLayersInOldStories : public ScenePart {
 public:
  using ScenePart::ScenePart;

  /// `newLayerEffect` is the line's screen effect, which keeps the view blurred while it lasts.
  void ShowLayers(const InkFields& newLayerEffect);

 private:
  engine::Routine HideLayers();
  engine::Routine HideLayer10();
  void SwitchPlainLayers();
  void SwitchBlur(bool effectIsOn);
  void Blur(bool blurs);

  int _numSloi8 = 0;  ///< The state of layer 8 that was last applied without delay.
};

}  // namespace game
