/*
 * Ties the fields of the authored jigsaw data to the names that content uses for them. The records
 * form a chain: a repository lists descriptors, a descriptor's Path leads to an info, and the info
 * holds the cut options.
 */
#include "game/jigsaw/service/PuzzleInfo.h"

#include "engine/Engine.h"
#include "engine/render/Sprite.h"

namespace game {

REGISTER_TABLE(PuzzleInfoObject);
REGISTER_TABLE(JigsawRepository);

void PuzzleSettings::Describe(engine::Schema<PuzzleSettings>& schema) {
  schema.Field("id", &PuzzleSettings::id);
  schema.Field("rows", &PuzzleSettings::rows);
  schema.Field("columns", &PuzzleSettings::columns);
  schema.Field("edgeOptions", &PuzzleSettings::edgeOptions);
}

void PuzzleSettingsObject::Describe(engine::Schema<PuzzleSettingsObject>& schema) {
  schema.Field("puzzleSettings", &PuzzleSettingsObject::puzzleSettings);
}

void PuzzleInfoObject::Describe(engine::Schema<PuzzleInfoObject>& schema) {
  schema.Field("id", &PuzzleInfoObject::id).Required();
  schema.Field("puzzleTexture", &PuzzleInfoObject::puzzleTexture).Required();
  // An empty list is refused later, when JigsawService::PrepareSettingsPackage throws.
  schema.Field("options", &PuzzleInfoObject::options).Required();
  schema.Field("seed", &PuzzleInfoObject::seed);
}

void JigsawDescriptor::Describe(engine::Schema<JigsawDescriptor>& schema) {
  schema.Field("Index", &JigsawDescriptor::Index);
  schema.Field("BundleID", &JigsawDescriptor::BundleID).Required();
  schema.Field("Path", &JigsawDescriptor::Path).Required();
}

void JigsawRepository::Describe(engine::Schema<JigsawRepository>& schema) {
  // Each BundleID may appear once: JigsawService::LoadJigsawsMeta throws on a second.
  schema.Field("Puzzles", &JigsawRepository::Puzzles);
}

}  // namespace game
