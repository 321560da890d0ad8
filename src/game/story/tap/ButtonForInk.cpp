/*
 * Represents one choice on screen and decides when it starts to answer taps. Show copies what it
 * needs from the shared controller, picks the face to display and starts a delay that enables it.
 * A plain button may be enabled sooner by EnableIfPlain, once the whole set is built, and its tap
 * goes back to the choice constructor by index.
 */
#include "game/story/tap/ButtonForInk.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/story/controller/MyInk.h"
#include "game/story/tap/BtnChoiseConstructor.h"
#include "game/story/tap/ChoiceVariants.h"
#include "ink/Story.h"

namespace game {
namespace {
constexpr float kAnimationSpeed = 1.5f;
}

REGISTER_COMPONENT(ButtonForInk);

void ButtonForInk::Describe(engine::Schema<ButtonForInk>& schema) {
  schema.Field("inkScript", &ButtonForInk::inkScript);
  schema.Field("btn", &ButtonForInk::btn).Required();
  schema.Field("btnplatnaya", &ButtonForInk::btnplatnaya).Required();
  schema.Field("btnStat", &ButtonForInk::btnStat).Required();
  schema.Field("btnReklama", &ButtonForInk::btnReklama).Required();
  schema.Handler("NewPers", &ButtonForInk::NewPers);
}

void ButtonForInk::Show(const std::string& text) {
  // Kept as a copy, since the controller's value moves on with the next button.
  nomer = inkScript->viborknopky;
  GetNode().Get<engine::Animator>()->SetSpeed(kAnimationSpeed);
  // A later match replaces an earlier one, so advert beats stat and stat beats paid.
  if (inkScript->vkluchitBtnPlatnaya) _variant = btnplatnaya;
  if (inkScript->vkluchitBtnStat) _variant = btnStat;
  if (inkScript->vkluchitBtnReklama) _variant = btnReklama;

  btn->SetActive(false);
  ShownFace()->SetActive(true);
  ShownFace()->FindDescendant("Label")->Get<engine::Text>()->SetText(text);
  SetUsable(false);
  AktiviriovatKnopki();
  if (_variant) _variant->Show(*this);
}

engine::Ref<engine::Node> ButtonForInk::ShownFace() const { return _variant ? _variant->GetNode() : btn; }

void ButtonForInk::SetUsable(bool usable) { ShownFace()->Get<engine::Button>()->SetInteractable(usable); }

void ButtonForInk::EnableIfPlain() {
  if (!_variant) SetUsable(!inkScript->BtnChoiseConstructor->IsLocked());
}

engine::Routine ButtonForInk::AktiviriovatKnopki() {
  // With three choices the first waits 0.9 + 0.7 * 2 = 2.3 seconds and the last 0.9; a single
  // choice waits 1.6.
  co_await engine::Wait(ChoiceEnableDelay(static_cast<int>(inkScript->story->CurrentChoices().size()), nomer));
  // The lock is read after the wait, as it may have changed meanwhile.
  SetUsable(!inkScript->BtnChoiseConstructor->IsLocked());
}

void ButtonForInk::NewPers() { inkScript->BtnChoiseConstructor->OnClickChoiceButton(nomer); }

}  // namespace game
