#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace game {

/// Two to four numbers. They compare from the left, and a number that is left out counts as lower
/// than 0: 1.2 is below 1.2.0.
using AppVersion = std::vector<int>;

/// Nothing when the text is not two to four non-negative numbers separated by ".".
std::optional<AppVersion> ParseAppVersion(std::string_view text);

}  // namespace game
