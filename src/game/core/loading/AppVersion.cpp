/*
 * Parses a dotted version into its numbers, giving up at the first bad field.
 */
#include "game/core/loading/AppVersion.h"

#include "engine/base/Strings.h"

namespace game {

namespace {
constexpr std::size_t kFewestNumbers = 2;
constexpr std::size_t kMostNumbers = 4;
}  // namespace

// Spaces around a number are allowed: "1. 4" gives {1, 4}, while "7" is too short and "1.-4" has a
// negative field.
std::optional<AppVersion> ParseAppVersion(std::string_view text) {
  AppVersion version;
  for (const auto& field : engine::Split(text, ".")) {
    const auto number = engine::TryParseInt(engine::Trim(field));
    if (!number || *number < 0) return std::nullopt;
    version.push_back(*number);
  }
  if (version.size() < kFewestNumbers || version.size() > kMostNumbers) return std::nullopt;
  return version;
}

}  // namespace game
