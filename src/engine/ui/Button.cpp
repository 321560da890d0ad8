/*
 * Turns taps and the back key into clicks, and eases the button's look between resting, pressed
 * and disabled. Pointer events only set a flag or call Click; OnLateFrame moves the two amounts,
 * press and dim, toward their goals, and ShowState applies them to scale and tint.
 */
#include "engine/ui/Button.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/input/Input.h"
#include "engine/input/PointerRouter.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScreenQueries.h"

namespace engine {
namespace {

constexpr float kPressTime = 0.05f;
constexpr float kReleaseTime = 0.12f;
constexpr float kDimTime = 0.2f;

/// Outlives the button, which its own click often destroys.
struct ClickSound {
  std::unique_ptr<Voice> voice;
};

}  // namespace

REGISTER_COMPONENT(Button);

void Button::Describe(Schema<Button>& schema) {
  schema.Extends<Control>();
  schema.Field("onClick", &Button::onClick);
  schema.Field("face", &Button::_face);
  schema.Field("pressedTint", &Button::_pressedTint);
  schema.Field("disabledTint", &Button::_disabledTint);
  schema.Field("pressedScale", &Button::_pressedScale);
  schema.Field("sound", &Button::_sound);
  schema.Field("backKey", &Button::_backKey);
  schema.Handler("Click", &Button::Click);
  schema.Handler("SetInteractable", &Button::SetInteractable);
}

void Button::Click() {
  if (!CanBeUsed()) return;
  // The sound starts before the handlers run, since these may destroy the button.
  if (_sound) Get<ClickSound>().voice = std::make_unique<Voice>(_sound, /*loop=*/false, /*volume=*/1);
  onClick.Emit();
}

void Button::OnPointerDown(PointerEvent& /*event*/) { _isPressed = CanBeUsed(); }
void Button::OnPointerUp(PointerEvent& /*event*/) { _isPressed = false; }
void Button::OnPointerClick(PointerEvent& /*event*/) { Click(); }

// Takes on the right look at once, without a fade.
void Button::OnEnable() { ShowState(0, IsInteractable() ? 0 : 1); }

void Button::OnLateFrame() {
  if (_backKey && Get<Input>().WasKeyPressed(Key::Back) && TapWouldReachIt()) Click();
  const float seconds = RealDeltaTime();
  // Steps are shares of the whole way: a frame of 0.01 seconds adds 0.2 while pressing and takes
  // off about 0.08 after release.
  const float press = MoveToward(_press, _isPressed ? 1 : 0, seconds / (_isPressed ? kPressTime : kReleaseTime));
  ShowState(press, MoveToward(_dim, IsInteractable() ? 0 : 1, seconds / kDimTime));
}

bool Button::TapWouldReachIt() const {
  const Ref<Node> target = Get<PointerRouter>().TapTargetAt(ScreenRect(GetNode()).Center());
  // Whatever covers the middle from another branch of the tree makes this false; a target above
  // the button counts as well as one below it.
  return target && (target->IsWithin(GetNode()) || GetNode().IsWithin(*target));
}

void Button::OnDisable() {
  _isPressed = false;
  ShowState(0, _dim);
}

void Button::ShowState(float press, float dim) {
  // Nothing is written while the look stands still, so new tints show only at the next change of
  // press or dim.
  if (press == _press && dim == _dim) return;

  if (_face && press != _press) {
    // The scale is noted each time a press begins, so a face resized while at rest returns to its
    // new scale.
    if (_press == 0) _restingScale = _face->Scale();
    _face->SetScale(_restingScale * Lerp(1.f, _pressedScale, press));
  }
  _press = press;
  _dim = dim;

  const Color tint = Lerp(Color{}, _pressedTint, press) * Lerp(Color{}, _disabledTint, dim);
  if (_face) {
    for (const Ref<Graphic>& graphic : _face->GetAllInTree<Graphic>(Search::All)) graphic->tint = tint;
  } else if (auto* graphic = GetNode().As<Graphic>()) {
    graphic->tint = tint;
  }
}

}  // namespace engine
