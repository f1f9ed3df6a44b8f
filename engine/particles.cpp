/*
 * Works out each particle's position, size and colour from the elapsed time and the settings, so
 * nothing is kept per particle between frames. Play and Stop set playing_ and elapsed_, Age moves
 * elapsed_ forward, and AppendLiveParticles reads both to find the bursts that still have live
 * particles. The component is registered with the World's animation system from OnEnable on, and
 * being disabled resets the clock.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/animation_system.h"
#include "engine/world.h"
#include "platform/particles.h"

namespace platform {
namespace {

// A fixed scatter: the same particle of the same cycle always flies the same way.
Vec3 Direction(long long cycle, int index) {
  std::uint64_t z = static_cast<std::uint64_t>(cycle) * 0x9E3779B97F4A7C15ull + static_cast<std::uint64_t>(index);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  // Two separate 24-bit fields of the mixed value give u and up in [0, 1). Since up stays below 1,
  // the root below is real and the result is a unit vector in the upper half.
  const float u = static_cast<float>(z & 0xFFFFFF) / float(0x1000000);
  const float up = static_cast<float>((z >> 24) & 0xFFFFFF) / float(0x1000000);
  const float around = u * 6.2831853f;
  const float flat = std::sqrt(1.0f - up * up);
  return {flat * std::cos(around), up, flat * std::sin(around)};
}

}  // namespace

void ParticleSystem::Play() {
  if (playing_ || !isActiveAndEnabled()) return;
  playing_ = true;
  elapsed_ = 0;
}

void ParticleSystem::Stop() {
  playing_ = false;
  elapsed_ = 0;
}

void ParticleSystem::OnEnable() {
  World::Current().animation().Register(*this);
  if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  Stop();
  World::Current().animation().Unregister(*this);
}

void ParticleSystem::OnDestroy() { World::Current().animation().Unregister(*this); }

void ParticleSystem::Age(float deltaSeconds) {
  if (!playing_) return;
  elapsed_ += std::max(deltaSeconds, 0.0f);
  if (!loop && elapsed_ >= duration) Stop();
}

void ParticleSystem::AppendLiveParticles(std::vector<Particle>& live) const {
  if (!playing_ || burstCount <= 0 || startLifetime <= 0) return;
  // A looping system with no positive duration counts as one burst at time 0, which keeps the
  // divisions below away from zero.
  const bool repeats = loop && duration > 0;
  // Cycle k burst at k * duration; its particles are alive for startLifetime after that.
  const long long last = repeats ? static_cast<long long>(std::floor(elapsed_ / duration)) : 0;
  // With duration 1, startLifetime 2.5 and elapsed_ 4.2, last is 4 and first is floor(1.7) + 1 =
  // 2: cycle 1 would be 3.2 old, already past its lifetime.
  const long long first =
      repeats ? std::max(0LL, static_cast<long long>(std::floor((elapsed_ - startLifetime) / duration)) + 1) : 0;
  const Vec3 origin = transform().position();
  for (long long cycle = first; cycle <= last; ++cycle) {
    const double age = elapsed_ - static_cast<double>(cycle) * duration;
    if (age < 0 || age >= startLifetime) continue;
    const float seconds = static_cast<float>(age);
    const float lived = seconds / startLifetime;
    const float size = startSize * (1 + (endSizeScale - 1) * lived);
    const float fall = 0.5f * gravity * seconds * seconds;
    for (int i = 0; i < burstCount; ++i) {
      const Vec3 position = inflow ? InflowPosition(Direction(cycle, i), origin, lived)
                                   : origin + Direction(cycle, i) * (startSpeed * seconds) - Vec3(0, fall, 0);
      const Vec4& shade = palette.empty() ? color : palette[static_cast<std::size_t>(i) % palette.size()];
      live.push_back({position, size, shade, lived});
    }
  }
}

Vec3 ParticleSystem::InflowPosition(const Vec3& scatter, const Vec3& origin, float lived) const {
  const Vec3 start = inflowFrom + scatter * inflowSpread;
  // Slow as it lifts off, fast as it is swallowed.
  return start + (origin - start) * (lived * lived);
}

}  // namespace platform
