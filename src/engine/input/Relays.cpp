/*
 * Registers the two relay components and describes their events to the schema by name, which is
 * how content can bind calls to them.
 */
#include "engine/input/Relays.h"

#include "engine/scene/Schema.h"

namespace engine {

REGISTER_COMPONENT(PressRelay);
REGISTER_COMPONENT(DragRelay);

void PressRelay::Describe(Schema<PressRelay>& schema) {
  schema.Field("onDown", &PressRelay::onDown);
  schema.Field("onUp", &PressRelay::onUp);
}

void DragRelay::Describe(Schema<DragRelay>& schema) {
  schema.Field("onBegin", &DragRelay::onBegin);
  schema.Field("onDrag", &DragRelay::onDrag);
  schema.Field("onEnd", &DragRelay::onEnd);
}

}  // namespace engine
