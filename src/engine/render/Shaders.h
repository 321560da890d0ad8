/*
 * Holds the GLSL sources as string literals: two vertex stages and the fragment stages that go
 * with them. `kVertex` maps positions from 0 to `targetSize` onto clip space and passes the rest
 * through, while `kCoverVertex` makes its triangle from the vertex number alone and supplies the
 * `uv` that `kBlurFragment` reads. Stages are linked by name, so an input renamed or retyped in a
 * fragment source must change in its vertex source too. The `_` names and `VALUE_COUNT` are
 * declared in none of these strings, so the text put in front has to define them.
 */
#pragma once

namespace engine::shaders {

// One source serves all variants; `Gpu` puts the version line and the #defines in front of it.
// Colours are multiplied by alpha throughout.

constexpr const char* kVertex = R"(
layout(location = 0) in vec4 positionAndUv;
layout(location = 1) in vec4 localAndHalfSize;
layout(location = 2) in vec3 edgeIn;
layout(location = 3) in vec4 colorIn;
layout(location = 4) in vec4 borderColorIn;
layout(location = 5) in vec2 uv2In;
uniform vec2 targetSize;
out vec2 position, uv, uv2, local;
out vec4 color;
flat out vec2 halfSize;
flat out vec3 edge;
flat out vec4 borderColor;

void main() {
  position = positionAndUv.xy;
  uv = positionAndUv.zw;
  uv2 = uv2In;
  local = localAndHalfSize.xy;
  halfSize = localAndHalfSize.zw;
  edge = edgeIn;
  color = colorIn;
  borderColor = borderColorIn;
  gl_Position = vec4(position / targetSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The defines add steps in order: base colour, second picture, shape and border, round clip,
// cut-out. `TWO_PICTURES` and `SHAPE` read `local`, `halfSize` and `edge` differently, so they
// exclude each other; `GLYPH` and `SHAPE` both declare `outside` and cannot be combined either.
// `REPEAT` passes the gradients of the unwrapped coordinate, because `fract` jumps at each tile's
// border and would upset the choice of mip level there. Distances are negative inside: for extent
// (50, 20) and radius 10, point (50, 0) gives corner (10, -10) and distance 10 + 0 - 10 = 0, where
// `Coverage` is one half.
constexpr const char* kFragment = R"(
precision highp float;
in vec2 position, uv, local;
in vec4 color;
flat in vec2 halfSize;  // Two pictures: the rim's strength towards the left and top.
flat in vec3 edge;      // Radius, border, softness. Two pictures: the rim's reach, its strength right and down.
flat in vec4 borderColor;
uniform sampler2D pictures[2];
uniform vec4 stored[2];  // Scale and offset from a picture's UV to the part that is stored.
uniform vec4 clipBox;    // Centre and half size.
uniform float clipRadius;
out vec4 result;

vec4 Sample(sampler2D picture, vec4 part, vec2 at) {
#ifdef REPEAT
  vec2 inPart = fract(at) * part.xy + part.zw;
  return textureGrad(picture, inPart, dFdx(at) * part.xy, dFdy(at) * part.xy);
#else
  return texture(picture, at * part.xy + part.zw, -0.4);
#endif
}

float RoundedBoxDistance(vec2 point, vec2 extent, float radius) {
  vec2 corner = abs(point) - extent + radius;
  return length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - radius;
}

float PixelSize(vec2 point) { return length(vec4(dFdx(point), dFdy(point))) * 0.7071; }

float Coverage(float outside, float fade) { return smoothstep(-0.7, 0.7, -outside / fade); }

void main() {
#if defined(GLYPH)
  const float kFieldPerUv = 128.0;  // The atlas page's size over the field's reach.
  float outside = 1.004 - 2.0 * Sample(pictures[0], stored[0], uv).r - edge.y;
  result = color * Coverage(outside, max(PixelSize(uv) * kFieldPerUv, edge.z));
#elif defined(TEXTURED)
  result = color * Sample(pictures[0], stored[0], uv);
#else
  result = color;
#endif
#ifdef TWO_PICTURES
  vec4 second = Sample(pictures[1], stored[1], local);
  result *= second;
  if (edge.x > 0.0) {
    // The rim: light where the second picture fades within reach towards the left, top, right or bottom.
    vec2 texels = vec2(textureSize(pictures[1], 0));
    vec2 reach = vec2(edge.x, edge.x * texels.x / texels.y);
    // Looking a whole and half the reach out makes the light fade inwards.
    vec4 fade = vec4(0.0);
    for (float share = 0.5; share <= 1.0; share += 0.5) {
      vec2 step = reach * share;
      fade += max(second.a - vec4(Sample(pictures[1], stored[1], local - vec2(step.x, 0.0)).a,
                                  Sample(pictures[1], stored[1], local + vec2(0.0, step.y)).a,
                                  Sample(pictures[1], stored[1], local + vec2(step.x, 0.0)).a,
                                  Sample(pictures[1], stored[1], local - vec2(0.0, step.y)).a), 0.0) * 0.5;
    }
    result.rgb = min(result.rgb + result.a * dot(fade, vec4(halfSize, edge.yz)), vec3(result.a));
  }
#endif
#ifdef SHAPE
  float outside = RoundedBoxDistance(local, halfSize, edge.x);
  float fade = max(PixelSize(local), edge.z);
  vec4 border = borderColor * (1.0 - Coverage(outside + edge.y, fade));
  result = (border + result * (1.0 - border.a)) * Coverage(outside, fade);
#endif
#ifdef ROUND_CLIP
  result *= Coverage(RoundedBoxDistance(position - clipBox.xy, clipBox.zw, clipRadius),
                     PixelSize(position));
#endif
#ifdef CUT_OUT
  if (result.a < 0.5) discard;
#endif
}
)";

/// One triangle that covers the target, with `uv` from 0 to 1 across it.
constexpr const char* kCoverVertex = R"(
out vec2 uv;
void main() {
  uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
  gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
}
)";

/// A nine-tap Gaussian along `stride`, in five filtered samples.
constexpr const char* kBlurFragment = R"(
precision highp float;
in vec2 uv;
uniform sampler2D pictures[1];
uniform vec2 stride;
out vec4 result;

vec4 Pair(float steps) {
  return texture(pictures[0], uv + stride * steps) + texture(pictures[0], uv - stride * steps);
}

void main() {
  result = texture(pictures[0], uv) * 0.227027 + Pair(1.384615) * 0.316216 + Pair(3.230769) * 0.07027;
}
)";

/// What the glass shaders share: the inputs of `kVertex`, their values and the pane's shape around `local`.
constexpr const char* kGlassCommon = R"(
precision highp float;
in vec2 position, uv, uv2, local;
in vec4 color;
flat in vec2 halfSize;
flat in vec3 edge;  // Radius, border, softness.
uniform vec2 targetSize;
uniform sampler2D pictures[2];
uniform vec4 stored[2];
uniform vec4 values[VALUE_COUNT];
out vec4 result;

/// Where the light comes from, before the tilt moves it.
const vec2 kLight = vec2(-0.35, 1.0);

float RoundedBoxDistance(vec2 point, vec2 extent, float radius) {
  vec2 corner = abs(point) - extent + radius;
  return length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - radius;
}

/// Outward, across the nearest stretch of the rim.
vec2 RimNormal(vec2 point, vec2 extent, float radius) {
  vec2 corner = abs(point) - extent + radius;
  vec2 outward = corner.x > 0.0 && corner.y > 0.0 ? normalize(corner)
                 : (corner.x > corner.y ? vec2(1.0, 0.0) : vec2(0.0, 1.0));
  return sign(point) * outward;
}

float PixelSize(vec2 point) { return length(vec4(dFdx(point), dFdy(point))) * 0.7071; }

float Coverage(float outside, float fade) { return smoothstep(-0.7, 0.7, -outside / fade); }

/// How far a unit of `local` reaches in the coordinates given.
vec2 PerUnit(vec2 coordinates) {
  return vec2(length(dFdx(coordinates)), length(dFdy(coordinates))) /
         max(vec2(length(dFdx(local)), length(dFdy(local))), vec2(1e-6));
}
)";

/// Frosted glass: what lies behind the pane, read from a capture of it at `uv2`, bent near the rim, blurred, tinted,
/// lit from above and framed. The `_` names are the material's values.
constexpr const char* kLiquidGlassFragment = R"(
const int kBlurTaps = 24;
const float kGoldenAngle = 2.39996;

vec4 Behind(vec2 at) {
  at = clamp(at, 0.0, 1.0);
  if (_CaptureFlipY > 0.5) at.y = 1.0 - at.y;
  return texture(_SceneTex, at);
}

void main() {
  float radius = min(edge.x, min(halfSize.x, halfSize.y));
  float outside = RoundedBoxDistance(local, halfSize, radius);
  float fade = max(PixelSize(local), edge.z) * (1.0 + 3.0 * _UltraSoft);
  float cover = Coverage(outside, fade);
  if (cover <= 0.0) discard;

  vec2 capturePerUnit = PerUnit(uv2);
  float inner = max(min(halfSize.x, halfSize.y), 1.0);
  float band = _EdgeBandWidth > 0.0 ? _EdgeBandWidth * inner : inner;
  float rim = 1.0 - clamp(-outside / band, 0.0, 1.0);
  vec2 normal = RimNormal(local, halfSize, radius);

  // Near the rim the glass curves and pulls in what lies further inside; a whole lens also magnifies.
  vec2 bend = -normal * rim * rim * _Refraction * inner;
  if (_EdgeDistortionOnly < 0.5) bend -= local * _DistortionScale * 0.25;
  vec2 at = uv2 + bend * capturePerUnit;

  vec4 seen;
  float reach = _BlurEnabled > 0.5 ? _BlurStrength : 0.0;
  if (reach > 0.0) {
    seen = vec4(0.0);
    float total = 0.0;
    for (int tap = 0; tap < kBlurTaps; ++tap) {
      float along = sqrt((float(tap) + 0.5) / float(kBlurTaps));
      float angle = float(tap) * kGoldenAngle;
      float weight = 1.0 - 0.5 * along;
      seen += Behind(at + vec2(cos(angle), sin(angle)) * along * reach * capturePerUnit) * weight;
      total += weight;
    }
    seen /= total;
  } else {
    seen = Behind(at);
  }

  // The presets: 0 lightly frosted, 1 milky, 2 clear.
  float frost = _Preset > 1.5 ? 0.0 : (_Preset > 0.5 ? 0.16 : 0.06);
  vec3 glass = mix(seen.rgb, vec3(seen.a), frost);
  glass = mix(glass, _Tint.rgb, clamp(_Tint.a, 0.0, 1.0));
  glass = mix(glass, vec3(dot(glass, vec3(0.3333))), 0.3 * _UltraSoft);

  vec2 light = normalize(kLight + _Tilt.xy);
  float facing = max(dot(normal, light), 0.0);
  float top = clamp(local.y / halfSize.y * 0.5 + 0.5 + _Tilt.y * 0.3, 0.0, 1.0);
  glass += vec3(_Gloss * (0.35 * smoothstep(0.55, 1.0, top) + facing * pow(rim, 3.0)));

  if (_BorderWidth > 0.0) {
    float ring = 1.0 - Coverage(outside + _BorderWidth, fade);
    float lit = _BorderMode > 0.5 ? 0.3 + 0.7 * facing : 1.0;
    glass = mix(glass, _BorderColor.rgb, clamp(_BorderColor.a * ring * lit, 0.0, 1.0));
  }
  result = vec4(glass, 1.0) * color * cover;
}
)";

/// A lens of glass over a blurred picture of the screen: the raw image's texture at `uv`, bent toward the rim, tinted,
/// lit from above and ringed. A circle or a capsule (`_ShapeMode` 1) around `local`.
constexpr const char* kLiquidLensFragment = R"(
void main() {
  float inner = max(min(halfSize.x, halfSize.y), 1.0);
  float radius = clamp(_CornerRadius * 2.0, 0.0, 1.0) * inner;
  float outside = RoundedBoxDistance(local, halfSize, radius);
  vec2 normal = RimNormal(local, halfSize, radius);
  if (_ShapeMode < 0.5) {
    // A circle, or an ellipse in a rectangle that is not square.
    vec2 unit = local / max(halfSize, vec2(1.0));
    outside = (length(unit) - 1.0) * inner;
    normal = length(unit) > 0.0 ? normalize(unit) : vec2(0.0);
  }
  float pixel = PixelSize(local);
  float fade = max(pixel, _EdgeSoftness * inner);
  float cover = Coverage(outside, fade);
  if (cover <= 0.0) discard;

  float rim = 1.0 - clamp(-outside / inner, 0.0, 1.0);
  vec2 at = uv - normal * rim * rim * _Refraction * inner * PerUnit(uv);
  vec4 seen = texture(_MainTex, clamp(at * stored[0].xy + stored[0].zw, 0.0, 1.0));

  vec3 glass = mix(seen.rgb, _Tint.rgb, clamp(_Tint.a, 0.0, 1.0));
  float facing = max(dot(normal, normalize(kLight + _Tilt.xy)), 0.0);
  float top = clamp(local.y / halfSize.y * 0.5 + 0.5 + _Tilt.y * 0.3, 0.0, 1.0);
  glass += vec3(_Gloss * (0.35 * smoothstep(0.55, 1.0, top) + facing * pow(rim, 4.0)));
  float ring = 1.0 - Coverage(outside + max(2.0 * pixel, 0.04 * inner), fade);
  glass = mix(glass, _BorderColor.rgb, clamp(_BorderColor.a * ring * (0.35 + 0.65 * facing), 0.0, 1.0));
  result = vec4(glass, 1.0) * color * cover;
}
)";

/// A glass control over a blurred picture of the screen, read where the control lies on it and bent toward its rim.
constexpr const char* kGlassButtonFragment = R"(
void main() {
  float radius = min(edge.x, min(halfSize.x, halfSize.y));
  float outside = RoundedBoxDistance(local, halfSize, radius);
  vec2 normal = RimNormal(local, halfSize, radius);
  float cover = Coverage(outside, max(PixelSize(local), edge.z));
  if (cover <= 0.0) discard;

  float inner = max(min(halfSize.x, halfSize.y), 1.0);
  float rim = 1.0 - clamp(-outside / inner, 0.0, 1.0);
  vec2 at = (position - normal * rim * rim * _Refraction * inner * PerUnit(position)) / targetSize;
  vec3 glass = texture(_SceneTex, clamp(at, 0.0, 1.0)).rgb;
  float facing = max(dot(normal, normalize(kLight + _Tilt.xy)), 0.0);
  glass += vec3(0.25 * facing * pow(rim, 4.0));
  result = vec4(glass, 1.0) * color * cover;
}
)";

/// A picture's edge drawn on past it, for the room beyond a backdrop. Where `uv` lies beyond the picture, a point shows
/// the nearest stretch of its edge, gathered along the edge over a span that grows with the distance, so that what
/// the edge crosses goes soft, and dimmed towards `_Dim` over `_Fade` of the picture's shorter side. The shape is the
/// picture's own rectangle, so `local` measures how far out a point lies.
constexpr const char* kFadedEdgeFragment = R"(
precision highp float;
in vec2 uv, local;
in vec4 color;
flat in vec2 halfSize;
uniform sampler2D pictures[2];
uniform vec4 stored[2];
uniform vec4 values[VALUE_COUNT];
out vec4 result;

const int kTaps = 32;

vec4 Picture(vec2 at) { return texture(pictures[0], clamp(at, 0.0, 1.0) * stored[0].xy + stored[0].zw); }

void main() {
  vec2 size = max(2.0 * halfSize, vec2(1e-6));
  vec2 edge = clamp(uv, 0.0, 1.0);
  vec2 past = (uv - edge) * size;
  float far = length(past);
  // Past a corner, along the edge that it lies further out from.
  bool acrossX = abs(past.x) > abs(past.y);
  vec2 along = acrossX ? vec2(0.0, 1.0) : vec2(1.0, 0.0);
  vec2 inward = acrossX ? vec2(-sign(past.x), 0.0) : vec2(0.0, -sign(past.y));
  float spread = far * 1.5;
  // Spread evenly along the edge, each tap moved within its own share from one pixel to the next, so that what they
  // pass leaves a faint grain rather than copies of itself.
  float jitter = fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715))));
  vec4 gathered = vec4(0.0);
  float total = 0.0;
  for (int tap = 0; tap < kTaps; ++tap) {
    float across = (float(tap) + jitter) / float(kTaps) * 2.0 - 1.0;
    float depth = fract(jitter + float(tap) * 0.618034) * 0.06;
    float weight = 1.0 - 0.5 * abs(across);
    gathered += Picture(edge + (along * across + inward * depth) * spread / size) * weight;
    total += weight;
  }
  float dim = mix(1.0, _Dim, smoothstep(0.0, 1.0, far / max(_Fade * min(size.x, size.y), 1e-6)));
  result = gathered / total * color;
  result.rgb *= dim;
}
)";

}  // namespace engine::shaders
