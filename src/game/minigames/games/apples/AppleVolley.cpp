/*
 * Computes the aim's curve and keeps the score of the volley: arrows left, apples down, and the
 * next path to fly.
 */
#include "game/minigames/games/apples/AppleVolley.h"

#include <algorithm>

#include "engine/base/Random.h"

namespace game {

engine::Vec3 Bezier::GetFourPoint(engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  // Blends neighbouring points until one is left: x values 0, 0, 1, 1 at t = 0.5 give 0, 0.5, 1,
  // then 0.25, 0.75, then 0.5.
  const engine::Vec3 a = p0 + (p1 - p0) * t;
  const engine::Vec3 b = p1 + (p2 - p1) * t;
  const engine::Vec3 c = p2 + (p3 - p2) * t;
  const engine::Vec3 d = a + (b - a) * t;
  const engine::Vec3 e = b + (c - b) * t;
  return d + (e - d) * t;
}

AppleVolley::Shot AppleVolley::Fire(std::optional<int> appleUnderAim) {
  // Every shot costs an arrow, even a miss.
  --retryCount;
  Shot shot{.isLast = retryCount <= 0};
  if (!appleUnderAim || *appleUnderAim < 0 || *appleUnderAim >= std::ssize(hitApple)) return shot;
  // An apple already down is not there to be hit again.
  if (std::exchange(hitApple[*appleUnderAim], 1) == 1) return shot;
  ++countHitApple;
  shot.hit = appleUnderAim;
  return shot;
}

int AppleVolley::DrawPath(engine::Random& random) const {
  int path = 0;
  // The limit ends the search when all apples are down.
  for (int draw = 0; draw < kDraws; ++draw) {
    path = random.Int(0, kPaths);
    if (path >= std::ssize(hitApple) || hitApple[path] != 1) break;
  }
  return path;
}

}  // namespace game
