/*
 * Describes the small components that sit beside graphics, and holds two pieces of logic: the walk
 * that decides whether controls may react, and the shifted copies that make an outline.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Schema.h"

namespace engine {

REGISTER_COMPONENT(GraphicGroup);
REGISTER_COMPONENT(Clipper);
REGISTER_COMPONENT(Outline);

void Graphic::Describe(Schema<Graphic>& schema) {
  schema.Field("color", &Graphic::color);
  schema.Field("takesTaps", &Graphic::takesTaps);
}

void GraphicGroup::Describe(Schema<GraphicGroup>& schema) {
  schema.Field("alpha", &GraphicGroup::alpha);
  schema.Field("interactable", &GraphicGroup::interactable);
  schema.Field("blocksTaps", &GraphicGroup::blocksTaps);
}

// Climbs from the node to its root. One running group with `interactable` off is enough to forbid,
// and an interactable group nearer the node does not undo it.
bool GraphicGroup::AllowsInteraction(const Node& node) {
  const auto* group = node.As<GraphicGroup>();
  if (group && group->IsRunning() && !group->interactable) return false;
  return !node.Parent() || AllowsInteraction(*node.Parent());
}

void Clipper::Describe(Schema<Clipper>& schema) { schema.Field("radius", &Clipper::radius); }

void Outline::Describe(Schema<Outline>& schema) {
  schema.Field("effectColor", &Outline::effectColor);
  schema.Field("effectDistance", &Outline::effectDistance);
  schema.Field("useGraphicAlpha", &Outline::useGraphicAlpha);
}

std::vector<VertexModifier::Copy> Outline::CopiesBehind() const {
  const Vec2 reach = effectDistance;
  std::vector<Copy> copies;
  // A distance of (1, -1) gives (1, -1), (1, 1), (-1, -1) and (-1, 1): one copy towards each
  // corner.
  for (const Vec2 offset : {reach, Vec2(reach.x, -reach.y), Vec2(-reach.x, reach.y), -reach}) {
    copies.push_back({.offset = offset, .color = effectColor, .keepsAlpha = useGraphicAlpha});
  }
  return copies;
}

}  // namespace engine
