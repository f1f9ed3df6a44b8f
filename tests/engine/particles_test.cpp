/*
 * Plays burst effects on a simulated clock and checks the live particles against values worked out
 * from the effect's own settings and time. The fixture's effects sit at (1, 2, 3), last 0.5 s per
 * cycle and burst four particles that live 0.8 s. MakeEffect() sets the effect up, RunFor() moves
 * time on, and Live() takes a snapshot to compare.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/particles.h"
#include "tests/support/harness.h"

using platform::GameObject;
using platform::ParticleSystem;

namespace {

// Collects into a new vector on each call, because the effect appends to what it is given and
// counts from two moments must not add up.
std::vector<platform::Particle> Live(const ParticleSystem& effect) {
  std::vector<platform::Particle> live;
  effect.AppendLiveParticles(live);
  return live;
}

class ParticlesTest : public ::testing::Test {
protected:
  ParticleSystem& MakeEffect(bool loop, bool playOnAwake = true) {
    // The settings are made inside the callback so that they are in place when the object awakes;
    // a playOnAwake changed after Make() returned would come too late to decide whether the effect
    // starts.
    GameObject& object = h.Make("Effect", [&](GameObject& o) {
      o.transform.SetPosition({1, 2, 3});
      auto& effect = o.AddComponent<ParticleSystem>();
      effect.loop = loop;
      effect.playOnAwake = playOnAwake;
      effect.duration = 0.5f;
      effect.startLifetime = 0.8f;
      effect.burstCount = 4;
    });
    return *object.GetComponent<ParticleSystem>();
  }
  void RunFor(double seconds) { h.RunFor(seconds, 0.1); }
  testing_support::Harness h;
};

TEST_F(ParticlesTest, NonLoopingEffectStopsByItselfAfterItsDuration) {
  ParticleSystem& effect = MakeEffect(false);
  EXPECT_TRUE(effect.isPlaying()) << "plays on awake";
  RunFor(0.4);
  EXPECT_TRUE(effect.isPlaying());
  EXPECT_EQ(Live(effect).size(), 4u);
  // At 0.6 s the 0.5 s duration is over. The particles go with the effect, although their own 0.8
  // s lifetime has not run out.
  RunFor(0.2);
  EXPECT_FALSE(effect.isPlaying());
  EXPECT_TRUE(Live(effect).empty());
}

TEST_F(ParticlesTest, LoopingEffectBurstsEachCycleAndKeepsOlderParticlesForTheirLifetime) {
  ParticleSystem& effect = MakeEffect(true);
  RunFor(0.7);
  EXPECT_TRUE(effect.isPlaying());
  EXPECT_EQ(Live(effect).size(), 8u) << "the first burst lives 0.8 s, the second began at 0.5 s";
  // At 0.9 s the first burst is past its 0.8 s life; the second is 0.4 s old, and the third is not
  // due before 1.0 s.
  RunFor(0.2);
  EXPECT_EQ(Live(effect).size(), 4u);
  effect.Stop();
  EXPECT_FALSE(effect.isPlaying());
  EXPECT_TRUE(Live(effect).empty());
}

TEST_F(ParticlesTest, ParticlesFlyOutFromTheObjectAtTheirSpeed) {
  ParticleSystem& effect = MakeEffect(false);
  RunFor(0.2);
  // The single burst leaves at time zero, so effect.time() is also the age of these particles in
  // seconds, while p.age is the share of the lifetime: 0.2 / 0.8 = 0.25.
  for (const platform::Particle& p : Live(effect)) {
    const platform::Vec3 travel = p.position - platform::Vec3(1, 2, 3);
    EXPECT_NEAR(glm::length(travel), effect.startSpeed * effect.time(), 1e-4f);
    EXPECT_GE(travel.y, 0.0f);
    EXPECT_NEAR(p.age, effect.time() / effect.startLifetime, 1e-5f);
  }
}

// Confetti: colours taken in turn from the palette, falling back under gravity as they fly.
TEST_F(ParticlesTest, PaletteColoursParticlesInTurnAndGravityPullsThemDown) {
  ParticleSystem& effect = MakeEffect(false);
  const std::vector<platform::Vec4> palette{{1, 0, 0, 1}, {0, 0, 1, 1}, {0, 1, 0, 1}};
  effect.palette = palette;
  effect.gravity = 10;
  RunFor(0.3);
  const auto live = Live(effect);
  ASSERT_EQ(live.size(), 4u);
  const float t = effect.time();
  for (std::size_t i = 0; i < live.size(); ++i) {
    // Four particles share three colours, so the fourth is red again.
    EXPECT_EQ(live[i].color, palette[i % palette.size()]) << i;
    // Adding back the fall, 0.5 * 10 * 0.3 * 0.3 = 0.45, leaves the straight flight, whose length
    // is speed times time.
    const platform::Vec3 unpulled = live[i].position + platform::Vec3(0, 0.5f * effect.gravity * t * t, 0);
    EXPECT_NEAR(glm::length(unpulled - platform::Vec3(1, 2, 3)), effect.startSpeed * t, 1e-4f) << i;
  }
}

TEST_F(ParticlesTest, InflowStreamsFromItsSourceIntoTheObjectAndSizeFollowsTheLife) {
  ParticleSystem& effect = MakeEffect(false);
  effect.inflow = true;
  effect.inflowFrom = {5, 2, 3};
  effect.endSizeScale = 3;
  const platform::Vec3 object(1, 2, 3);
  const platform::Vec3 source(5, 2, 3);
  RunFor(0.0);
  for (const platform::Particle& p : Live(effect)) {
    EXPECT_LE(glm::length(p.position - source), effect.inflowSpread + 1e-4f) << "starts at the source";
    EXPECT_FLOAT_EQ(p.size, effect.startSize);
  }
  RunFor(0.7);
  for (const platform::Particle& p : Live(effect)) {
    EXPECT_LT(glm::length(p.position - object), 1.0f) << "most of the way in near the end of its life";
    EXPECT_NEAR(p.size, effect.startSize * (1 + 2 * p.age), 1e-5f);
  }
}

TEST_F(ParticlesTest, PlayOnAwakeActsAtEachActivation) {
  ParticleSystem& still = MakeEffect(true, false);
  EXPECT_FALSE(still.isPlaying());
  ParticleSystem& glitter = MakeEffect(true);
  RunFor(0.3);
  glitter.gameObject().SetActive(false);
  EXPECT_FALSE(glitter.isPlaying());
  glitter.gameObject().SetActive(true);
  EXPECT_TRUE(glitter.isPlaying());
  // Time starts again from zero and does not go on from the 0.3 s already played.
  EXPECT_EQ(glitter.time(), 0.0f);
}

}  // namespace
