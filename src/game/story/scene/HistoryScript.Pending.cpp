#include "engine/Engine.h"
#include "game/story/scene/HistoryScript.h"

namespace game {

REGISTER_COMPONENT(HistoryScript);

void HistoryScript::Describe(engine::Schema<HistoryScript>&) {}
void HistoryScript::ExitScene() {}

}  // namespace game
