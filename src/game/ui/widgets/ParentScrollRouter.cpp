/*
 * Walks up from the parent of its node and passes the same event object to each ancestor's drag
 * listeners, until it has served one with a running router.
 */
#include "game/ui/widgets/ParentScrollRouter.h"

#include "engine/input/PointerRouter.h"
#include "engine/scene/Schema.h"

namespace game {

REGISTER_COMPONENT(ParentScrollRouter);

void ParentScrollRouter::Forward(void (DragListener::*notice)(engine::PointerEvent&),
                                 engine::PointerEvent& event) const {
  for (auto ancestor = GetNode().Parent(); ancestor; ancestor = ancestor->Parent()) {
    engine::Notify(ancestor, notice, event);
    // Another router has just served everyone above it.
    const auto* router = ancestor->As<ParentScrollRouter>();
    // A router that is not running does not end the walk.
    if (router && router->IsRunning()) return;
  }
}

}  // namespace game
