#pragma once

#include <string_view>

namespace game {

/// Stands where a story or a screen calls on a feature that the game does not have, so that play
/// goes on. It warns once a run for each feature; the README lists them.
void WarnMissingFeature(std::string_view feature);

}  // namespace game
