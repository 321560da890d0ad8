#pragma once

#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

/// One thing of an extras panel shown large over it: a picture with its name and description, which a tap on its
/// close button takes away. Its node is switched on while it shows.
class EnlargedView : public engine::Component {
 public:
  static void Describe(engine::Schema<EnlargedView>& schema);

  void Show(std::shared_ptr<engine::Sprite> picture, std::string name, std::string description);
  /// Plays the hiding animation, then switches the view off.
  engine::Routine Hide();
  bool IsShown() const;

 private:
  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::Image> _picture;
  engine::Ref<engine::Text> _name;
  engine::Ref<engine::Text> _description;
  engine::Controller _show;
  engine::Controller _hide;
};

}  // namespace game
