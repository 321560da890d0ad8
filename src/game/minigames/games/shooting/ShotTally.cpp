/*
 * Holds the arithmetic of the shooting game, apart from nodes and input.
 */
#include "game/minigames/games/shooting/ShotTally.h"

#include "engine/base/Strings.h"

namespace game {

bool ShotTally::IsHit(engine::Vec2 sight, engine::Vec2 target, float reach) {
  // With target.x 2 and reach 0.5, a sight at x 2.4 passes and one at 2.5 does not.
  return target.x - reach < sight.x && sight.x < target.x + reach && target.y - reach < sight.y &&
         sight.y < target.y + reach;
}

std::optional<int> ShotTally::TargetNumber(std::string_view name, int targets) {
  const size_t first = name.find('_');
  if (first == std::string_view::npos) return std::nullopt;
  std::string_view text = name.substr(first + 1);
  // Without a second "_" the find gives npos and the whole rest is kept: "a_2" and "a_2_b" both
  // give 2.
  text = text.substr(0, text.find('_'));
  const std::optional<int> number = engine::TryParseInt(text);
  if (!number || *number < 1 || *number > targets) return std::nullopt;
  return number;
}

bool ShotTally::Fire(bool isHit) {
  if (isHit) ++valueHits;
  ++valueShoot;
  return valueShoot >= kolvoPopitok;
}

}  // namespace game
