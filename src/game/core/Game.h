#pragma once

#include "game/core/Settings.h"

namespace engine {
class World;
}

namespace game {

/// Starts the game in a fresh world whose platform services are in place: opens the boot scene,
/// binds every service and enters the first state. From then on the world only needs stepping.
void Start(engine::World& world, const Settings& settings);

/// Starts decoding what the boot scene shows, the waiting overlay that `Start` makes and the stored language's texts on
/// other threads, so that `Start`, called soon after, finds them ready.
void PrepareStart();

}  // namespace game
