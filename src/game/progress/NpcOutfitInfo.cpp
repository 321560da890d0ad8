/*
 * Ties field names to the members of the two look records for the engine's schema. The names are
 * plain strings that the compiler does not compare with the members, so renaming a member leaves
 * its schema name as it was.
 */
#include "game/progress/NpcOutfitInfo.h"

#include "engine/scene/Schema.h"

namespace game {

void LanguageNameinInkNPC::Describe(engine::Schema<LanguageNameinInkNPC>& schema) {
  schema.Field("NameinInkNpc", &LanguageNameinInkNPC::NameinInkNpc);
}

void NpcOutfitInfo::Describe(engine::Schema<NpcOutfitInfo>& schema) {
  schema.Field("Id", &NpcOutfitInfo::Id);
  schema.Field("ActorId", &NpcOutfitInfo::ActorId);
  schema.Field("TemplateName", &NpcOutfitInfo::TemplateName);
  schema.Field("RuName", &NpcOutfitInfo::RuName);
  schema.Field("EnName", &NpcOutfitInfo::EnName);
  schema.Field("VariableFromInk", &NpcOutfitInfo::VariableFromInk);
  schema.Field("InkNames", &NpcOutfitInfo::InkNames);
}

}  // namespace game
