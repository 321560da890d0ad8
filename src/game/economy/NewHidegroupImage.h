#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"

namespace game {

class MyInk;

/// The emerald or the key panel of the currency bar: a sheet that a downward swipe puts away.
class NewHidegroupImage : public engine::Component {
 public:
  static void Describe(engine::Schema<NewHidegroupImage>& schema);

  void Open();
  void Close();

  /// Set when a story has opened the panel: it is handed the balances and told when the panel closes.
  engine::Ref<MyInk> myInk;
  /// With `isDestroy`, closing a story's panel destroys this.
  engine::Ref<engine::Node> parentThisObject;
  bool isDestroy = false;

 protected:
  void OnFrame() override;

 private:
  engine::Routine SlideAway();
  void ReturnToStory();

  /// The content of a scroll view.
  engine::Ref<engine::Node> _sheet;
  engine::Controller _show;
  engine::Controller _hide;
  engine::Routine _closing;
};

}  // namespace game
