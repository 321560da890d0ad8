#pragma once

#include "engine/animation/Animator.h"
#include "engine/async/Task.h"
#include "engine/scene/Node.h"

// Nearly every panel comes and goes by having its animator given a "show" or a "hide" controller.
// These throw when the panel has no animator.

namespace game {

/// Starts the controller on the panel's animator and yields its length, whatever the speed.
engine::Seconds Animate(const engine::Ref<engine::Node>& panel, const engine::Controller& controller);

/// Switches the panel on and plays its entrance. It also calls off a `HidePanel` under way.
void ShowPanel(const engine::Ref<engine::Node>& panel, const engine::Controller& show);

/// Plays the panel's exit and switches it off at the end of that, or after `delay`.
engine::Routine HidePanel(engine::Ref<engine::Node> panel, engine::Controller hide,
                          std::optional<engine::Seconds> delay = {});

/// Switches `node` on or off after `delay`, unless `owner` is switched off first.
engine::Routine SetActiveLater(engine::Ref<engine::Component> owner, engine::Ref<engine::Node> node, bool active,
                               engine::Seconds delay);

}  // namespace game
