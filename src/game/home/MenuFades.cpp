/*
 * Sets a node's animator speed and then starts the given controller or panel entrance; the node
 * must have an animator.
 */
#include "game/home/MenuFades.h"

#include "game/core/Panels.h"

namespace game {

void PlayAtSpeed(const engine::Ref<engine::Node>& node, const engine::Controller& controller, float speed) {
  node->Get<engine::Animator>()->SetSpeed(speed);
  Animate(node, controller);
}

void FadeIn(const engine::Ref<engine::Node>& node, const engine::Controller& show, float speed) {
  node->Get<engine::Animator>()->SetSpeed(speed);
  ShowPanel(node, show);
}

}  // namespace game
