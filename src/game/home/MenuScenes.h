#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/scene/Component.h"

namespace game {

namespace pref {
inline constexpr const char* kReturnScene = "nameSceneSave";  ///< Where the story page goes back to.
}

/// The pause between a tap and the change of scene, in which the button's reaction is seen.
inline constexpr auto kLeaveDelay = 0.4s;

/// Replaces the active scene with a hosted one. A failure is logged, and yields false.
engine::Task<bool> OpenMenuScene(std::string name);

/// As `OpenMenuScene`, but a failure is told in the menu bar's network window, whose retry opens the scene again.
engine::Task<> OpenMenuSceneOrOfferRetry(std::string name);

/// After `kLeaveDelay`, opens a scene from which the player comes back to the active one, or offers to try again.
engine::Routine VisitScene(engine::Ref<engine::Component> owner, std::string name);

}  // namespace game
