#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"

namespace game {

/// The menus play their fades a little slower than they are authored.
inline constexpr float kMenuFadeSpeed = 0.7f;

/// Starts the controller on the node's animator.
void PlayAtSpeed(const engine::Ref<engine::Node>& node, const engine::Controller& controller,
                 float speed = kMenuFadeSpeed);

/// Switches the node on and plays its entrance.
void FadeIn(const engine::Ref<engine::Node>& node, const engine::Controller& show, float speed = kMenuFadeSpeed);

}  // namespace game
