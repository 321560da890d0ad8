#pragma once

#include "engine/animation/Animator.h"
#include "engine/base/Time.h"

namespace game {

/// Slides a wardrobe or shop panel in and out ("garferob": wardrobe), and swaps the two buttons that do so.
class HideGarferobShop : public engine::Component {
 public:
  static void Describe(engine::Schema<HideGarferobShop>& schema);

  /// For a panel that has just been switched on.
  void Enter();
  void showPanel();
  void hidePanel();

  engine::Ref<engine::Animator> Hide;     ///< On a node that fills the screen and carries the panel.
  engine::Ref<engine::Node> ShowBtnDown;  ///< Shown once the panel is in.
  engine::Ref<engine::Node> ShowBtnUp;    ///< Shown once it is out.
  /// The slide whose down button comes back quickly after this one has hidden the panel; often itself.
  engine::Ref<HideGarferobShop> hideGarferobShop;
  engine::Seconds timeShowOmbtnGarderob{0};  ///< The wait before the down button shows.

 private:
  void Slide(const char* animation);
  engine::Routine startShowBtnDown();
  engine::Routine startShowBtnUp();
};

}  // namespace game
