#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string_view>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

/// Straight (not premultiplied) channels from 0 to 1. Drawing clamps larger ones.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  /// "#rgb", "#rrggbb" or "#rrggbbaa".
  static std::optional<Color> FromHex(std::string_view text);

  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  bool operator==(const Color&) const = default;
};

/// An upright rectangle; `min` is its bottom left corner.
struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  bool Overlaps(const Rect& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
  }
  bool operator==(const Rect&) const = default;
};

/// A transform of the plane. Cameras look straight on, so depth is kept apart and a z scale of 0 is harmless.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{0};

  /// Scales, then turns by `degrees` about z, x and y, then moves. A half turn about y mirrors.
  static Affine From(Vec2 position, Vec3 degrees, Vec2 scale);

  Vec2 Direction(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
  Vec2 operator*(Vec2 point) const { return Direction(point) + origin; }
  Affine operator*(const Affine& inner) const {
    return {Direction(inner.xAxis), Direction(inner.yAxis), *this * inner.origin};
  }
  /// The upright rectangle around the transformed one.
  Rect Bounds(const Rect& rect) const;
  /// Nothing when the transform flattens the plane.
  std::optional<Affine> Inverse() const;
  bool operator==(const Affine&) const = default;
};

inline float Clamp01(float value) { return glm::clamp(value, 0.f, 1.f); }

/// Blends with `t` held between 0 and 1.
template <class Value>
Value Lerp(const Value& from, const Value& to, float t) {
  return from + (to - from) * Clamp01(t);
}
Color Lerp(const Color& from, const Color& to, float t);

/// Steps toward `target` by at most `maxStep`, and never past it.
float MoveToward(float current, float target, float maxStep);
Vec3 MoveToward(Vec3 current, Vec3 target, float maxStep);

/// Follows `target` like a critically damped spring that needs about `smoothTime` seconds.
float Damp(float current, float target, float& velocity, float smoothTime, float deltaTime);
Vec3 Damp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);

/// Rounds halves to the even neighbour.
int RoundToInt(double value);

}  // namespace engine
