/*
 * Gives HistoryScript empty bodies: no fields or handlers are described, leaving does nothing, and
 * both routines finish at once.
 */
#include "game/story/scene/HistoryScript.h"
#include "engine/Engine.h"

namespace game {

REGISTER_COMPONENT(HistoryScript);

void HistoryScript::Describe(engine::Schema<HistoryScript>&) {}
void HistoryScript::ExitScene() {}

engine::Routine HistoryScript::ZapuskPlashka() { co_return; }
engine::Routine HistoryScript::StartMessageNewDescriptionInGlossary() { co_return; }

}  // namespace game
