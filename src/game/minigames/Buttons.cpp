/*
 * Turns pointer events on a world sprite into click and double-click events and swaps its picture
 * to match. A click shows the pressed picture, and OnFrame restores the resting one once the input
 * is no longer held. Double clicks are timed separately, from one release to the next.
 */
#include "game/minigames/Buttons.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

REGISTER_COMPONENT(Buttons);

bool IsBound(const engine::Event& event) { return !event.IsEmpty() || !event.authored.empty(); }

void Buttons::Describe(engine::Schema<Buttons>& schema) {
  schema.Field("OnButtonClick", &Buttons::OnButtonClick);
  schema.Field("OnDoubleClick", &Buttons::OnDoubleClick);
  schema.Field("Hoverimg", &Buttons::Hoverimg);
  schema.Field("Normalimg", &Buttons::Normalimg);
  schema.Handler("setHover", &Buttons::setHover);
  schema.Handler("setNormal", &Buttons::setNormal);
  schema.Handler("OnMouseDoubleClick", &Buttons::OnMouseDoubleClick);
}

void Buttons::OnStart() {
  if (const auto renderer = Renderer(); renderer && !Normalimg) Normalimg = renderer->sprite;
}

void Buttons::OnFrame() {
  if (!engine::Get<engine::Input>().IsHeld() && Shows(Hoverimg)) setNormal();
}

void Buttons::OnPointerClick(engine::PointerEvent& /*event*/) {
  // A button that nothing listens to keeps its resting look.
  if (!IsBound(OnButtonClick)) return;
  setHover();
  OnButtonClick.Emit();
}

void Buttons::OnPointerUp(engine::PointerEvent& /*event*/) {
  const double now = engine::GameTime();
  // Releases at 10.0 and 10.2 are 0.2 apart and make a double click. Clearing the time then makes
  // a third at 10.4 start a new pair instead of a second double click.
  if (doubleClickStart != kNoRelease && now - doubleClickStart < kDoubleClickTime) {
    OnMouseDoubleClick();
    doubleClickStart = kNoRelease;
  } else {
    doubleClickStart = now;
  }
}

void Buttons::OnMouseDoubleClick() {
  if (IsBound(OnDoubleClick)) OnDoubleClick.Emit();
}

void Buttons::setHover() {
  if (const auto renderer = Renderer(); renderer && Hoverimg) renderer->sprite = Hoverimg;
}

void Buttons::setNormal() {
  // Swaps only while the pressed picture shows, so a picture set by other code is left alone.
  if (const auto renderer = Renderer(); renderer && Normalimg && Shows(Hoverimg)) renderer->sprite = Normalimg;
}

engine::Ref<engine::SpriteRenderer> Buttons::Renderer() const { return GetNode().Get<engine::SpriteRenderer>(); }

bool Buttons::Shows(const std::shared_ptr<engine::Sprite>& sprite) const {
  const auto renderer = Renderer();
  return sprite && renderer && renderer->sprite == sprite;
}

}  // namespace game
