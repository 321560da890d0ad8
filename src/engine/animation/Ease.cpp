/*
 * Computes easing shares and evaluates curves made of timed keys. `Curve::At` finds the two keys
 * around a time and blends them by `Eased`, with the ease stored on the later key. That relies on
 * keys in order of time, which `FromData` checks and the constructor leaves to its caller.
 */
#include "engine/animation/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/Schema.h"

namespace engine {
namespace {

float Cube(float t) { return t * t * t; }

/// Draws back by about a tenth before it sets off.
float Back(float t) {
  // The lowest point is about -0.1, near t = 0.42.
  constexpr float kPull = 1.70158f;
  return t * t * ((kPull + 1) * t - kPull);
}

}  // namespace

float Eased(Ease ease, float t) {
  // Exact ends matter: the `OutExpo` formula alone would give about 0.999 at 1, and `Step` changes
  // nowhere but at 1.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::Smooth:
      return t * t * (3 - 2 * t);
    case Ease::In:
      return Cube(t);
    case Ease::Out:
      return 1 - Cube(1 - t);
    case Ease::InOut:
      // Two mirrored halves that meet at 0.5: t = 0.25 gives 0.0625 and t = 0.75 gives 0.9375.
      return t < 0.5f ? Cube(2 * t) / 2 : 1 - Cube(2 - 2 * t) / 2;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::InOutSine:
      return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
    case Ease::OutExpo:
      return 1 - std::exp2(-10 * t);
    case Ease::InBack:
      return Back(t);
    case Ease::OutBack:
      // Rises to about 1.1 before it settles, so results are not confined to 0 to 1.
      return 1 - Back(1 - t);
    case Ease::Step:
      break;
  }
  return 0;
}

Curve Curve::Between(float startTime, float from, float endTime, float to, Ease ease) {
  return Curve({{startTime, from}, {endTime, to, ease}});
}

Curve Curve::FromData(const Data& data) {
  std::vector<Key> keys;
  for (const Data& item : detail::ListItems(data)) {
    const std::vector<Data>& parts = detail::ListItems(item, 3);
    if (parts.size() < 2) item.Fail("a key needs a time and a value");
    Key& key = keys.emplace_back(Key{parts[0].Float(), parts[1].Float()});
    if (parts.size() == 3) ReadValue(key.ease, parts[2], Reader{NoAssets()});
  }
  // Equal times pass this check and make a jump.
  if (!std::ranges::is_sorted(keys, {}, &Key::time)) data.Fail("the keys are not in order of time");
  return Curve(std::move(keys));
}

float Curve::At(float time) const {
  if (_keys.empty()) return 0;
  // The first key strictly later than `time`, so the divisor below cannot be zero. With keys (1,
  // 0) and (1, 5), time 1 gives 5.
  const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
  if (next == _keys.begin()) return next->value;
  const Key& last = *(next - 1);
  if (next == _keys.end()) return last.value;
  return last.value + (next->value - last.value) * Eased(next->ease, (time - last.time) / (next->time - last.time));
}

}  // namespace engine
