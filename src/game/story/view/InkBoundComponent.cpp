/*
 * Calls Apply each time the component is switched on, provided a story exists, and keeps MyInk
 * once it is found.
 */
#include "game/story/view/InkBoundComponent.h"

#include "engine/Engine.h"
#include "game/story/controller/MyInk.h"

namespace game {

void InkBoundComponent::Describe(engine::Schema<InkBoundComponent>& schema) {
  schema.Field("myInk", &InkBoundComponent::myInk);
}

void InkBoundComponent::OnEnable() {
  if (!myInk) myInk = MyInk::Find();
  if (myInk && myInk->story) Apply(myInk->Vars());
}

}  // namespace game
