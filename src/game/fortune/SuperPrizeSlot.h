#pragma once

#include "engine/scene/Component.h"
#include "game/fortune/WheelReplies.h"

namespace engine {
class Animator;
class Button;
class Image;
}  // namespace engine

namespace game {

/// A super prize as the wheel's face shows it.
struct PrizePreview {
  static void Describe(engine::Schema<PrizePreview>& schema);

  std::string picture;  ///< Its address.
  engine::Ref<engine::Image> image;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Animator> lightEffect;  ///< Flashes once.
};

/// Sector 8 or 9 of the wheel. All its lists are by prize.
struct SuperPrizeSlot {
  static void Describe(engine::Schema<SuperPrizeSlot>& schema);

  /// Shows the previews of the unwon prizes, closed up, or the currency once there are none.
  void Show() const;
  void Flash(int prize) const;

  // From the server.
  wheel::Standing standing;
  std::vector<wheel::SuperPrize> prizes;

  std::vector<PrizePreview> previews;
  /// Where the previews stand when one, two, three... are left.
  std::vector<std::vector<engine::Vec2>> layouts;
  engine::Ref<engine::Node> questionMark;               ///< Fills the gap that two previews leave.
  engine::Ref<engine::Node> resource;                   ///< The currency.
  std::vector<engine::Ref<engine::Node>> thingsPanels;  ///< The windows that announce a win.
};

}  // namespace game
