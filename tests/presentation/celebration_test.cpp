/*
 * Checks two celebration effects: confetti that falls while a card shows, and a bounce of the
 * player when a particle burst plays. One fixture builds both scenes, with the card and confetti
 * hidden and the burst silent, so that each test triggers its effect itself. Time is then advanced
 * through the effect and past its end, using each component's own duration constant.
 */
#include <gtest/gtest.h>

#include "platform/particles.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "presentation/CelebrationHop.h"
#include "presentation/ConfettiShower.h"
#include "tests/support/harness.h"

using platform::GameObject;

namespace {

// The day-complete card with its confetti, and the cleaner with its celebration burst.
class CelebrationFixture : public ::testing::Test {
protected:
  void SetUp() override {
    h.Make("Canvas", [&](GameObject& o) {
      o.AddComponent<platform::RectTransform>();
      o.AddComponent<platform::Canvas>();
      GameObject& rain = h.scene().CreateObject("Confetti", &o.transform);
      rain.AddComponent<platform::RectTransform>();
      confetti = &rain.AddComponent<platform::Image>();
      confetti->shape = platform::Image::Shape::Confetti;
      rain.SetActive(false);
      // The card is a sibling of the confetti, not its parent. Hiding the card therefore doesn't
      // hide the confetti by itself; the shower component has to do it.
      card = &h.scene().CreateObject("Card", &o.transform);
      card->AddComponent<platform::RectTransform>();
      card->AddComponent<ConfettiShower>().confetti = confetti;
      card->SetActive(false);
    });
    h.Make("Player", [&](GameObject& o) {
      player = &o;
      GameObject& burstObject = h.scene().CreateObject("Celebration", &o.transform);
      burst = &burstObject.AddComponent<platform::ParticleSystem>();
      burst->playOnAwake = false;
      burst->duration = 1.8f;
      burstObject.AddComponent<CelebrationHop>();
    });
    h.Step();
  }
  // Reads the confetti's own active flag, which the canvas above it doesn't affect.
  bool Raining() const { return confetti->gameObject().activeSelf(); }

  testing_support::Harness h;
  platform::Image* confetti = nullptr;
  GameObject* card = nullptr;
  GameObject* player = nullptr;
  platform::ParticleSystem* burst = nullptr;
};

using ConfettiShowerTest = CelebrationFixture;
using CelebrationHopTest = CelebrationFixture;

TEST_F(ConfettiShowerTest, ConfettiFallsOnceEachTimeTheCardShowsAndLeavesWithIt) {
  EXPECT_FALSE(Raining());
  card->SetActive(true);
  h.RunFor(ConfettiShower::kSeconds / 2);
  EXPECT_TRUE(Raining());
  // Halfway through, the fill should be near 0.5; the wide bounds leave room for frame steps and
  // easing.
  EXPECT_GT(confetti->fillAmount(), 0.3f);
  EXPECT_LT(confetti->fillAmount(), 0.7f);
  h.RunFor(ConfettiShower::kSeconds / 2 + 0.1);
  EXPECT_FALSE(Raining()) << "the shower is over, though the card still shows";

  // Hidden and shown again with no frame between, which must still start a new shower.
  card->SetActive(false);
  card->SetActive(true);
  h.RunFor(0.5);
  EXPECT_TRUE(Raining()) << "it falls again when the card comes back";
  card->SetActive(false);
  EXPECT_FALSE(Raining());
  h.RunFor(ConfettiShower::kSeconds);
  EXPECT_FALSE(Raining());
}

TEST_F(CelebrationHopTest, TheCleanerBouncesWhenTheBurstStartsAndEndsAtItsOwnSize) {
  h.RunFor(0.5);
  EXPECT_EQ(player->transform.localScale(), platform::Vec3(1, 1, 1)) << "nothing before the burst";
  burst->Play();
  float tallest = 1;
  // The peak lies inside the hop, so the height is sampled 20 times across it; one reading at the
  // end would see only the resting size.
  for (int i = 0; i < 20; ++i) {
    h.RunFor(CelebrationHop::kSeconds / 20);
    tallest = std::max(tallest, player->transform.localScale().y);
  }
  EXPECT_GT(tallest, 1.1f);
  // Runs a little past the hop's end, when the scale must be back at 1 on every axis.
  h.RunFor(0.2);
  const platform::Vec3 rest = player->transform.localScale();
  EXPECT_NEAR(rest.x, 1, 1e-4f);
  EXPECT_NEAR(rest.y, 1, 1e-4f);
  EXPECT_NEAR(rest.z, 1, 1e-4f);
}

}  // namespace
