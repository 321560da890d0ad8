#pragma once

#include <memory>

#include "engine/input/PointerEvent.h"
#include "engine/scene/Calls.h"
#include "engine/scene/Component.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// A picture in the world that works as a button, on a node with a collider: a press and a release over it run
/// `OnButtonClick` and show the pressed look, which gives way to the resting one once no finger is down. Two releases
/// within `kDoubleClickTime` run `OnDoubleClick`.
class Buttons : public engine::Component, public engine::PressListener, public engine::ClickListener {
 public:
  static void Describe(engine::Schema<Buttons>& schema);

  static constexpr double kDoubleClickTime = 0.3;
  static constexpr double kNoRelease = -1;

  /// Show the pressed or the resting picture.
  void setHover();
  void setNormal();
  void OnMouseDoubleClick();

  void OnPointerUp(engine::PointerEvent& event) override;
  void OnPointerClick(engine::PointerEvent& event) override;

  double doubleClickStart = kNoRelease;  ///< When the last press on it was released.
  engine::Event OnButtonClick;
  engine::Event OnDoubleClick;
  std::shared_ptr<engine::Sprite> Hoverimg;   ///< The pressed look.
  std::shared_ptr<engine::Sprite> Normalimg;  ///< The resting look; the renderer's picture, unless it is given.

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  engine::Ref<engine::SpriteRenderer> Renderer() const;
  bool Shows(const std::shared_ptr<engine::Sprite>& sprite) const;
};

/// Whether content or code listens to it.
bool IsBound(const engine::Event& event);

}  // namespace game
