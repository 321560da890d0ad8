#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/base/Ref.h"
#include "game/progress/OutfitType.h"
#include "game/wardrobe/data/HairCode.h"

namespace engine {
class Image;
class Node;
class Sprite;
class Text;
}  // namespace engine

/// Small operations on the controls of the wardrobe's panels. Each skips a control that the scene does not have.
namespace game {

class HideGarferobShop;

void SetShown(const engine::Ref<engine::Node>& node, bool isShown);
void SetCaption(const engine::Ref<engine::Text>& label, const std::string& text);
void SetOpacity(const engine::Ref<engine::Text>& label, float alpha);
/// Writes a tab's count, which shows only when there is something to choose between.
void ShowCountOfSeveral(const engine::Ref<engine::Text>& label, int count);
/// Moves the frame that marks the chosen one of some buttons.
void MoveFrame(const engine::Ref<engine::Node>& frame, const std::vector<engine::Ref<engine::Node>>& buttons,
               int chosen);
/// Shows the buttons of one hairstyle's colours. Frames and yields its variant in `color`, or else its first.
std::optional<HairCode> OfferHairColors(const HairCodes& variants, int color,
                                        const std::vector<engine::Ref<engine::Node>>& buttons,
                                        const engine::Ref<engine::Node>& frame);
/// Gives the node's animator a controller and lets it run; null stops it.
void Animate(const engine::Ref<engine::Node>& node, engine::Controller controller);

/// A panel's tabs, which are numbered in the order of `kOutfitTypes`.
struct TabBar {
  using Sprites = std::vector<std::shared_ptr<engine::Sprite>>;

  /// Shows one page and lights its button. Gives the tab's kind of item, if it has one.
  std::optional<OutfitType> Open(int open) const;

  const std::vector<engine::Ref<engine::Node>>& pages;
  const std::vector<engine::Ref<engine::Image>>& buttons;
  const Sprites& on;
  const Sprites& off;
};

/// A panel's pair of arrows.
struct ArrowPair {
  void Show(bool isShown) const;

  engine::Ref<engine::Node> previous, next;
};

/// A panel's two confirm buttons, of which one is shown. The label holds what a purchase there will charge.
struct PriceButtons {
  /// The free button for 0, otherwise the paid one. A hidden label still holds the cost.
  void Show(int cost, bool isPriceShown = true) const;
  /// The same, with a label that reads `labelled`: the panels that show an owned item's price.
  void ShowLabelled(int cost, int labelled) const;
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
