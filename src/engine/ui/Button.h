#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/scene/Calls.h"
#include "engine/ui/Control.h"

namespace engine {

class AudioClip;

/// Raises `onClick` when it or a descendant that takes taps is tapped. Its `face` shrinks and darkens, with all
/// beneath it, while pressed, and dims while the button is not interactable. Without a face only the picture on its
/// own node is tinted. One marked `backKey` is pressed by the back key too, while a tap at its middle would reach it.
class Button : public Control, public PressListener, public ClickListener {
 public:
  static void Describe(Schema<Button>& schema);

  /// Does what a tap does, if the button can be used.
  void Click();
  /// What multiplies its look while pressed, and while it cannot be used.
  void SetTints(Color pressed, Color disabled) {
    _pressedTint = pressed;
    _disabledTint = disabled;
  }

  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;
  bool AcceptsClick() const override { return CanBeUsed(); }
  void OnPointerClick(PointerEvent& event) override;

  /// In code: `button->onClick.Add(*this, [this] { Close(); })`.
  Event onClick;

 protected:
  void OnEnable() override;
  void OnLateFrame() override;
  void OnDisable() override;

 private:
  void ShowState(float press, float dim);
  bool TapWouldReachIt() const;

  Ref<Node> _face;
  Color _pressedTint{0.84f, 0.82f, 0.86f};
  Color _disabledTint{0.56f, 0.54f, 0.64f};
  float _pressedScale = 0.95f;
  std::shared_ptr<AudioClip> _sound;
  bool _backKey = false;

  bool _isPressed = false;
  /// How far the pressed and the disabled look have come, from 0 to 1.
  float _press = 0;
  float _dim = 0;
  Vec3 _restingScale{1};
};

}  // namespace engine
