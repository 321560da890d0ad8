#include "game/minigames/games/shooting/ShotTally.h"

#include "engine/base/Strings.h"

namespace game {

bool ShotTally::IsHit(engine::Vec2 sight, engine::Vec2 target, float reach) {
  return target.x - reach < sight.x && sight.x < target.x + reach && target.y - reach < sight.y &&
         sight.y < target.y + reach;
}

std::optional<int> ShotTally::TargetNumber(std::string_view name) {
  const size_t first = name.find('_');
  if (first == std::string_view::npos) return std::nullopt;
  std::string_view number = name.substr(first + 1);
  number = number.substr(0, number.find('_'));
  return engine::TryParseInt(number);
}

bool ShotTally::Fire(bool isHit) {
  if (isHit) ++valueHits;
  ++valueShoot;
  return valueShoot >= kolvoPopitok;
}

}  // namespace game
