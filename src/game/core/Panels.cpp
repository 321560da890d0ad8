#include "game/core/Panels.h"

#include "engine/async/Wait.h"

namespace game {

using engine::Animator;
using engine::Controller;
using engine::Node;
using engine::Ref;
using engine::Seconds;

Seconds Animate(const Ref<Node>& panel, const Controller& controller) {
  const Ref<Animator> animator = panel->Get<Animator>();
  animator->SetController(controller);
  return Seconds(animator->StateLength());
}

void ShowPanel(const Ref<Node>& panel, const Controller& show) {
  Animate(panel, show);
  panel->SetActive(true);
}

engine::Routine HidePanel(Ref<Node> panel, Controller hide, std::optional<Seconds> delay) {
  const Seconds length = Animate(panel, hide);
  // The animation of a panel whose parent is off would never play.
  if (panel->IsActive()) co_await engine::Wait(delay.value_or(length));
  if (panel->Get<Animator>()->GetController() == hide) panel->SetActive(false);
}

engine::Routine SetActiveLater(Ref<engine::Component> /*owner*/, Ref<Node> node, bool active, Seconds delay) {
  co_await engine::Wait(delay);
  node->SetActive(active);
}

}  // namespace game
