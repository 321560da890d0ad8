#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

class MyInk;

/// `savedState` with the values that `currentState` gives these variables; the rest of it as it was. Both are saved
/// Ink states.
std::string WithVariables(std::string_view savedState, std::string_view currentState,
                          const std::vector<std::string_view>& names);

/// Writes what a panel has changed into the state that the story took for its save at the last tap, and queues that
/// save. Otherwise it would last only until the reader left, unless she tapped on first. Only these variables are
/// written: the rest of the story has moved on since then by the line on screen, which a restored story reads again.
void KeepInSave(MyInk& myInk, const std::vector<std::string_view>& names);

}  // namespace game
