/*
 * Simulates short-lived particles in the node's own space and draws them as fading pictures or
 * dots, with optional streaks. Enabling clears them, seeds the random numbers, runs any prewarm
 * and then sends the burst. After that, each frame's `Advance` sends out what the rate owes, moves
 * every particle and removes those whose time is up. Drawing changes nothing and works out fade
 * and turn from each particle's age.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Time.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Schema.h"

namespace engine {
namespace {

constexpr int kMostParticles = 1000;
constexpr float kPrewarmStep = 0.1f;
/// The share of its life over which a particle fades in, and out.
constexpr float kFadeShare = 0.25f;
// A share of the particle's size: one of size 0.2 draws a streak 0.06 wide.
constexpr float kTrailWidth = 0.3f;

}  // namespace

REGISTER_COMPONENT(ParticleEmitter);

void ParticleEmitter::Describe(Schema<ParticleEmitter>& schema) {
  schema.Extends<Drawable>();
  schema.Field("sprite", &ParticleEmitter::sprite);
  schema.Field("rate", &ParticleEmitter::rate);
  schema.Field("burst", &ParticleEmitter::burst);
  schema.Field("prewarm", &ParticleEmitter::prewarm);
  schema.Field("area", &ParticleEmitter::area);
  schema.Field("lifetime", &ParticleEmitter::lifetime);
  schema.Field("size", &ParticleEmitter::size);
  schema.Field("speed", &ParticleEmitter::speed);
  schema.Field("direction", &ParticleEmitter::direction);
  schema.Field("spin", &ParticleEmitter::spin);
  schema.Field("gravity", &ParticleEmitter::gravity);
  schema.Field("trailTime", &ParticleEmitter::trailTime);
  schema.Field("trailMaterial", &ParticleEmitter::trailMaterial);
  schema.Handler("Emit", &ParticleEmitter::Emit);
}

void ParticleEmitter::OnEnable() {
  _particles.clear();
  // The seed comes from the node's path, so enabling the same node again repeats the same picks.
  _random = Random(std::hash<std::string>()(Path()));
  // Covers the longest lifetime: 3 seconds make 30 steps. The burst follows afterwards, so its
  // particles start at age 0.
  const int steps = prewarm ? static_cast<int>(lifetime.y / kPrewarmStep) : 0;
  for (int step = 0; step < steps; ++step) Advance(kPrewarmStep);
  Emit(burst);
}

void ParticleEmitter::OnFrame() { Advance(DeltaTime()); }

void ParticleEmitter::Emit(int count) {
  const auto pick = [this](Vec2 range) { return _random.Float(range.x, range.y); };
  // The cap holds for rate, burst and outside calls alike: with 990 alive, asking for 50 adds 10.
  // A count of zero or less adds none.
  for (int i = 0; i < count && Count() < kMostParticles; ++i) {
    const float angle = glm::radians(pick(direction));
    // Braces evaluate their picks in the order written, so adding or moving one changes every
    // random value after it.
    _particles.push_back({.position = area * Vec2{pick({-0.5f, 0.5f}), pick({-0.5f, 0.5f})},
                          .velocity = Vec2(std::cos(angle), std::sin(angle)) * pick(speed),
                          .size = pick(size),
                          .spin = pick(spin),
                          .lifetime = pick(lifetime)});
  }
}

void ParticleEmitter::Advance(float seconds) {
  _owed += rate * seconds;
  Emit(static_cast<int>(_owed));
  // Keeps only the fraction for the next step: 2.5 owed sends 2 and leaves 0.5. Particles refused
  // by the cap are not owed later.
  _owed -= std::floor(_owed);
  for (Particle& particle : _particles) {
    particle.age += seconds;
    particle.velocity += gravity * seconds;
    particle.position += particle.velocity * seconds;
  }
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleEmitter::Draw(const Painter& painter) const {
  const auto tintOf = [this](const Particle& particle) {
    const float life = particle.age / particle.lifetime;
    // Rises over the first quarter of life and falls over the last: a share of 0.1 or 0.9 gives
    // 0.4 of the alpha, and 0.5 gives all of it.
    return color.WithAlpha(color.a * Clamp01(std::min(life, 1 - life) / kFadeShare));
  };
  // A loop of its own, so that every streak lies beneath every picture.
  for (const Particle& particle : _particles) DrawTrail(painter, particle, tintOf(particle));
  for (const Particle& particle : _particles) {
    Brush brush = material.MakeBrush(sprite, tintOf(particle));
    Rect shape = Centered({1, 1});
    if (brush.texture) {
      // Makes the width 1 and keeps the proportions, so 200 by 100 becomes 1 by 0.5 and `size`
      // sets the width.
      shape = Centered(brush.texture->Size() / brush.texture->Size().x);
    } else {
      brush.shading = Shading::Shape;
      // The radius is half the box, which makes a circle; the larger unit square leaves room for
      // its soft edge.
      brush.box = Centered({0.6f, 0.6f});
      brush.radius = brush.softness = 0.3f;
    }
    const Vec3 turn(0, 0, particle.spin * particle.age);
    painter.Within(Affine::From(particle.position, turn, Vec2(particle.size))).Fill(brush, shape);
  }
}

void ParticleEmitter::DrawTrail(const Painter& painter, const Particle& particle, Color tint) const {
  // Never longer than the particle has lived: at age 0.2 with a `trailTime` of 0.5, only 0.2
  // seconds count. The streak is straight, since it follows the present velocity.
  const Vec2 travelled = particle.velocity * std::min(trailTime, particle.age);
  // Covers a `trailTime` of zero and a particle at rest, whose direction could not be normalized.
  if (travelled == Vec2(0)) return;
  const Vec2 across = glm::normalize(Vec2(travelled.y, -travelled.x)) * particle.size * kTrailWidth;
  Brush brush = trailMaterial.MakeBrush(nullptr, tint);
  // The box's y axis becomes `travelled`, so 0 is at the particle and -1 is the tail, where the
  // gradient reaches full transparency.
  brush.box = {{-0.5f, -1}, {0.5f, 0}};
  brush.bottomColor = brush.color.WithAlpha(0);
  painter.Within({across, travelled, particle.position}).Fill(brush, brush.box);
}

}  // namespace engine
