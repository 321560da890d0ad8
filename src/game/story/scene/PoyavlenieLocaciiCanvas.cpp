/*
 * Prepares a location's reveal when the location is enabled: a cross-fade sets the animator's
 * speed, and otherwise its controller is taken away, so that no reveal plays.
 */
#include "game/story/scene/PoyavlenieLocaciiCanvas.h"

#include "engine/Engine.h"
#include "game/story/controller/MyInk.h"

namespace game {

REGISTER_COMPONENT(PoyavlenieLocaciiCanvas);

void PoyavlenieLocaciiCanvas::Describe(engine::Schema<PoyavlenieLocaciiCanvas>& schema) {
  schema.Field("ObjectWithRectMask", &PoyavlenieLocaciiCanvas::ObjectWithRectMask);
}

float PoyavlenieLocaciiCanvas::RevealLength() const {
  return ObjectWithRectMask ? ObjectWithRectMask->StateLength() : 0;
}

void PoyavlenieLocaciiCanvas::OnEnable() {
  if (!ObjectWithRectMask) return;
  const auto myInk = MyInk::Find();
  // Without a MyInk the location is treated as one that does not cross-fade.
  if (!myInk || myInk->Vars().IsZero(InkVar::kCrossFade)) {
    ObjectWithRectMask->SetController(nullptr);
  } else {
    ObjectWithRectMask->SetSpeed(myInk->speedZatemnenieLocKat);
  }
}

}  // namespace game
