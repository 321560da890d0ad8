/*
 * Polls instead of reacting to events: once a frame it passes a story number, four cards as a
 * group and the vertical card on its own to the home scene script, where the cover is handled. A
 * card may be left unset in the scene, whereas the number and the script are required.
 */
#include "game/home/homescreen/scriptUpdateCovers.h"

#include "engine/Engine.h"
#include "game/home/NewHomeSceneScript.h"

namespace game {

REGISTER_COMPONENT(scriptUpdateCovers);

void scriptUpdateCovers::Describe(engine::Schema<scriptUpdateCovers>& schema) {
  schema.Field("numHist", &scriptUpdateCovers::numHist).Required();
  schema.Field("dostupnoHist", &scriptUpdateCovers::dostupnoHist);
  schema.Field("AllHist", &scriptUpdateCovers::AllHist);
  schema.Field("EndHist", &scriptUpdateCovers::EndHist);
  schema.Field("SpecHist", &scriptUpdateCovers::SpecHist);
  schema.Field("VerticalHist", &scriptUpdateCovers::VerticalHist);
  schema.Field("newHomeSceneScript", &scriptUpdateCovers::newHomeSceneScript).Required();
}

void scriptUpdateCovers::OnFrame() {
  newHomeSceneScript->UpdateCover(numHist, {dostupnoHist, AllHist, EndHist, SpecHist}, VerticalHist);
}

}  // namespace game
