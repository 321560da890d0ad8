#pragma once

#include <array>
#include <optional>
#include <vector>

namespace game {

enum class FlaskColor { Red = 0, Blue = 1, Gold = 2, Purple = 3 };
constexpr auto EnumNames(FlaskColor) { return std::array{"Red", "Blue", "Gold", "Purple"}; }

/// How the flask's colour layers change at a pour: blue after red, or red after blue, turns it purple.
struct FlaskChange {
  std::optional<FlaskColor> show;
  /// Every fully shown layer but this one fades out.
  std::optional<FlaskColor> keepOnly;

  bool operator==(const FlaskChange&) const = default;
};

/// `poured` already holds this pour; `fullyShown` says which layers stand at full alpha.
FlaskChange PourInto(const std::vector<int>& poured, const std::array<bool, 4>& fullyShown, FlaskColor colour);

}  // namespace game
