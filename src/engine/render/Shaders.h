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
uniform vec2 targetSize;
out vec2 position, uv, local;
out vec4 color;
flat out vec2 halfSize;
flat out vec3 edge;
flat out vec4 borderColor;

void main() {
  position = positionAndUv.xy;
  uv = positionAndUv.zw;
  local = localAndHalfSize.xy;
  halfSize = localAndHalfSize.zw;
  edge = edgeIn;
  color = colorIn;
  borderColor = borderColorIn;
  gl_Position = vec4(position / targetSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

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

}  // namespace engine::shaders
