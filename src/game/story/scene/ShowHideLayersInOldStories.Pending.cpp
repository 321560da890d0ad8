/*
 * Gives `ShowLayers` an empty body, so calling it changes nothing.
 */
#include "game/story/scene/ShowHideLayersInOldStories.h"

namespace game {

void ShowHideLayersInOldStories::ShowLayers(const InkFields&) {}

}  // namespace game
