#pragma once

#include <vector>

#include "engine/base/Random.h"
#include "engine/render/Drawable.h"

namespace engine {

/// Sends out small pictures that drift, turn and fade. They move with the node. Ranges are [least, most].
class ParticleEmitter : public Drawable {
 public:
  static void Describe(Schema<ParticleEmitter>& schema);

  void Emit(int count);
  int Count() const { return static_cast<int>(_particles.size()); }
  void Draw(const Painter& painter) const override;

  /// Without one, particles are soft dots.
  std::shared_ptr<Sprite> sprite;
  /// Particles a second, and at once when it begins to run.
  float rate = 10;
  int burst = 0;
  /// Begins as if it had long been running.
  bool prewarm = false;
  /// The rectangle around the node in which particles appear.
  Vec2 area{0};
  Vec2 lifetime{2, 3};
  Vec2 size{0.1f, 0.2f};
  Vec2 speed{0.5f, 1};
  /// Degrees, anticlockwise from the right.
  Vec2 direction{0, 360};
  /// Degrees a second.
  Vec2 spin{0};
  Vec2 gravity{0};
  /// Above zero, each particle draws a streak of this many seconds behind it.
  float trailTime = 0;
  Material trailMaterial;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float size;
    float spin;
    float lifetime;
    float age = 0;
  };

  void OnEnable() override;
  void OnFrame() override;
  void Advance(float seconds);
  void DrawTrail(const Painter& painter, const Particle& particle, Color tint) const;

  std::vector<Particle> _particles;
  float _owed = 0;
  /// Its own, so that decoration does not change what the game's dice roll.
  Random _random{0};
};

}  // namespace engine
