/*
 * Decides whether a control can be used: its own switch, its running state and GraphicGroup must
 * all agree.
 */
#include "engine/ui/Control.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Control::Describe(Schema<Control>& schema) { schema.Field("interactable", &Control::_interactable); }

bool Control::CanBeUsed() const { return _interactable && IsRunning() && GraphicGroup::AllowsInteraction(GetNode()); }

}  // namespace engine
