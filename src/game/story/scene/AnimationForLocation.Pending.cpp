#include "engine/Engine.h"
#include "game/story/scene/AnimationForLocation.h"

namespace game {

REGISTER_COMPONENT(AnimationForLocation);

void AnimationForLocation::StartWorkWithAnimation(int, int, int) {}
void AnimationForLocationSpine::StartAnimation(const std::string&) {}

}  // namespace game
