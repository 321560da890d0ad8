#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/base/Ref.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

/// Small operations on the controls of the wardrobe's panels. Each skips a control that the scene does not have.
namespace game {

class HideGarferobShop;

void SetShown(const engine::Ref<engine::Node>& node, bool isShown);
void SetCaption(const engine::Ref<engine::Text>& label, const std::string& text);
void SetOpacity(const engine::Ref<engine::Text>& label, float alpha);
/// Gives the node's animator a controller and lets it run; null stops it.
void Animate(const engine::Ref<engine::Node>& node, engine::Controller controller);

/// A panel's pair of arrows.
struct ArrowPair {
  void Show(bool isShown) const;

  engine::Ref<engine::Node> previous, next;
};

/// A panel's two confirm buttons, of which one is shown. The label holds what a purchase there will charge.
struct PriceButtons {
  /// The free button for 0, otherwise the paid one.
  void Show(int cost) const;
  /// An empty label is 0; any other text that is no number throws.
  int LabelledPrice() const;

  engine::Ref<engine::Node> free, paid;
  engine::Ref<engine::Text> price;
};

/// The controls that every shop has.
struct ShopControls {
  ArrowPair arrows;
  PriceButtons buttons;
  engine::Ref<HideGarferobShop> slide;
};

}  // namespace game
