/*
 * Supplies an empty weak body, which a strong definition overrides at link time.
 */
#include "game/story/scene/HistoryScript.h"

namespace game {

[[gnu::weak]] engine::Routine HistoryScript::ZapuskVsplivausheeOkno(float) { co_return; }

}  // namespace game
