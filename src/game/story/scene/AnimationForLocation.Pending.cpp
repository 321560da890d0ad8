/*
 * Gives the animation calls of both components empty bodies, so they change nothing.
 */
#include "game/story/scene/AnimationForLocation.h"
#include "engine/Engine.h"

namespace game {

REGISTER_COMPONENT(AnimationForLocation);

void AnimationForLocation::StartWorkWithAnimation(int, int, int) {}
void AnimationForLocationSpine::StartAnimation(const std::string&) {}

}  // namespace game
