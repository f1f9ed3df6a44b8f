// ParticleSystem: a burst effect on an object (glitter, celebration, upgrade flash). The
// engine ages it each frame; a renderer draws its live particles as camera-facing quads.
//
//   auto& glitter = coin.AddComponent<ParticleSystem>();
//   glitter.loop = true;               // bursts again every `duration` seconds
//   glitter.color = {1, 0.9f, 0.3f, 1};
//   particle->Play();  particle->Stop();
//
// Each cycle emits burstCount particles at its start; they fly out and up from the object
// at startSpeed, in directions fixed by their index and cycle (no random draws), and live
// startLifetime seconds. With inflow set they stream the other way: each starts scattered
// within inflowSpread of inflowFrom and speeds up into the object over its life. Set fields before the object's
// creation calls (in a template or batch): playOnAwake acts each time the effect is enabled on an active object.
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/math.h"

namespace platform {

struct Particle {
  Vec3 position;
  float size;
  Vec4 color;
  // Fraction of its lifetime already lived, in [0, 1).
  float age;
};

class ParticleSystem : public Component {
public:
  bool playOnAwake = true;
  // A non-looping effect stops by itself after duration seconds; a looping one bursts again.
  float duration = 1;
  bool loop = false;
  int burstCount = 12;
  Vec4 color{1, 1, 1, 1};
  // When set, particle i takes palette[i % size] instead of color (confetti).
  std::vector<Vec4> palette;
  float startSize = 0.2f;
  float startLifetime = 1;
  float startSpeed = 2;
  // A particle's size at the end of its life, as a multiple of startSize (a puff grows).
  float endSizeScale = 1;
  // Pulls particles down (units per second squared) as they fly, so a burst rises and falls.
  float gravity = 0;
  bool inflow = false;
  Vec3 inflowFrom{0, 0, 0};
  float inflowSpread = 0.3f;

  // From the start, unless it is already playing; nothing on an inactive or disabled effect.
  void Play();
  // At once: its particles vanish.
  void Stop();
  bool isPlaying() const { return playing_; }
  // Game seconds since Play.
  float time() const { return static_cast<float>(elapsed_); }
  // Adds the particles alive now, in world space around the object's current position, to the
  // end of out, so a caller can reuse one list frame after frame.
  void AppendLiveParticles(std::vector<Particle>& out) const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

private:
  friend class AnimationSystem;
  void Age(float deltaSeconds);
  Vec3 InflowPosition(const Vec3& scatter, const Vec3& origin, float lived) const;

  bool playing_ = false;
  double elapsed_ = 0;
};

}  // namespace platform
