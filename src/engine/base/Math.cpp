/*
 * Computes colours, transforms of the plane and gradual movement. No state is kept here: `Damp`
 * writes the velocity back through its reference, and the caller must pass the same variable again
 * on the next step.
 */
#include "engine/base/Math.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {

/// Cosine and sine, exact at whole quarter turns so that mirrored and turned rectangles keep their edges.
Vec2 UnitVector(float degrees) {
  if (degrees == 0) return {1, 0};
  const Vec2 unit(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
  // In floats the cosine of 90 degrees comes out as a tiny nonzero number; rounding makes it
  // exactly 0.
  return std::fmod(degrees, 90.f) == 0 ? glm::round(unit) : unit;
}

// Evaluates the spring's exact solution instead of adding up small steps, so the frame rate hardly
// matters. From 0 toward 10 at rest, with `smoothTime` 1 and `deltaTime` 0.5, stiffness is 2,
// decay 0.368 and drift -10: the result is 10 - 20 * 0.368 = 2.64, and the velocity becomes 7.36.
template <class Value>
Value DampValue(Value current, Value target, Value& velocity, float smoothTime, float deltaTime) {
  // The lower bound prevents a division by zero; a time of 0 then arrives almost at once.
  const float stiffness = 2 / std::max(smoothTime, 1e-4f);
  const float decay = std::exp(-stiffness * deltaTime);
  const Value gap = current - target;
  const Value drift = (velocity + gap * stiffness) * deltaTime;
  velocity = (velocity - drift * stiffness) * decay;
  return target + (gap + drift) * decay;
}

}  // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  if (text.size() != 3 && text.size() != 6 && text.size() != 8) return std::nullopt;

  const size_t digits = text.size() == 3 ? 1 : 2;
  // Alpha stays 1 unless the text has eight digits.
  Vec4 channels(1);
  for (size_t index = 0; index * digits < text.size(); ++index) {
    const char* start = text.data() + index * digits;
    unsigned value = 0;
    if (std::from_chars(start, start + digits, value, 16).ptr != start + digits) return std::nullopt;
    // A single digit is divided by 15, so "#f80" gives the same colour as "#ff8800": 8 / 15 equals
    // 136 / 255.
    channels[static_cast<int>(index)] = static_cast<float>(value) / (digits == 1 ? 15.f : 255.f);
  }
  return Color{channels.x, channels.y, channels.z, channels.w};
}

Affine Affine::From(Vec2 position, Vec3 degrees, Vec2 scale) {
  const Vec2 aboutX = UnitVector(degrees.x);
  const Vec2 aboutY = UnitVector(degrees.y);
  const Vec2 aboutZ = UnitVector(degrees.z);
  // Turns a vector, already turned about z, about x and then y, and drops its depth. With y at 180
  // degrees `aboutY` is (-1, 0), so x changes sign and y stays.
  const auto tilt = [&](Vec2 flat) {
    return Vec2(flat.x * aboutY.x + flat.y * aboutX.y * aboutY.y, flat.y * aboutX.x);
  };
  return {tilt(aboutZ) * scale.x, tilt({-aboutZ.y, aboutZ.x}) * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 center = *this * rect.Center();
  // Absolute values make both axes widen the box whatever their direction. A 4 by 2 rectangle
  // after a quarter turn has half extents (0, 2) + (1, 0), so it is 2 wide and 4 high.
  const Vec2 half = glm::abs(xAxis * rect.Size().x * 0.5f) + glm::abs(yAxis * rect.Size().y * 0.5f);
  return {center - half, center + half};
}

std::optional<Affine> Affine::Inverse() const {
  const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  // Refuses zero, but also subnormal, infinite and NaN determinants, whose quotients would be
  // useless.
  if (!std::isnormal(determinant)) return std::nullopt;
  Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
  // Needs the inverted axes, so it comes after them.
  inverse.origin = -inverse.Direction(origin);
  return inverse;
}

Color Lerp(const Color& from, const Color& to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

float MoveToward(float current, float target, float maxStep) {
  return std::abs(target - current) <= maxStep ? target : current + std::copysign(maxStep, target - current);
}

Vec3 MoveToward(Vec3 current, Vec3 target, float maxStep) {
  const float distance = glm::distance(current, target);
  // A distance of 0 is tested separately because a negative `maxStep` would otherwise lead to a
  // division by zero.
  return distance <= maxStep || distance == 0 ? target : current + (target - current) * (maxStep / distance);
}

float Damp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  return DampValue(current, target, velocity, smoothTime, deltaTime);
}

Vec3 Damp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
  return DampValue(current, target, velocity, smoothTime, deltaTime);
}

// `lrint` follows the current rounding mode; the default turns 2.5 into 2 and 3.5 into 4.
int RoundToInt(double value) { return static_cast<int>(std::lrint(value)); }

}  // namespace engine
