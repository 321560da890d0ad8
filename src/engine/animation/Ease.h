#pragma once

#include <array>
#include <vector>

namespace engine {

class Data;

/// How a change is spread over its time. `In`, `Out` and `InOut` are cubic; `Smooth` has flat ends and is gentler.
enum class Ease { Linear, Smooth, In, Out, InOut, InQuad, OutQuad, InOutSine, OutExpo, InBack, OutBack, Step };
constexpr auto EnumNames(Ease) {
  return std::array{"linear",  "smooth",    "in",      "out",    "inOut",   "inQuad",
                    "outQuad", "inOutSine", "outExpo", "inBack", "outBack", "step"};
}

/// The share of the change at `t`, which is held between 0 and 1.
float Eased(Ease ease, float t);

/// A number over time, level before its first key and after its last. In content: `[[time, value, ease], ...]`.
class Curve {
 public:
  struct Key {
    float time;
    float value;
    /// The way from the previous key to this one.
    Ease ease = Ease::Linear;
  };

  Curve() = default;
  /// The keys must be in order of time.
  explicit Curve(std::vector<Key> keys) : _keys(std::move(keys)) {}
  static Curve Between(float startTime, float from, float endTime, float to, Ease ease = Ease::Linear);
  static Curve FromData(const Data& data);

  float At(float time) const;
  float EndTime() const { return _keys.empty() ? 0 : _keys.back().time; }

 private:
  std::vector<Key> _keys;
};

}  // namespace engine
