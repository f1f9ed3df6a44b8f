#include "content/models/glint.h"

#include <gtest/gtest.h>

#include "tests/support/harness.h"

namespace {

struct Moment {
  const char* name;
  // Into the turn, in parts of it.
  float at;
  bool flashing;
};

class GlintTest : public ::testing::TestWithParam<Moment> {};

// The sparkle is out of sight for most of the period and shows once, at the same moment of game
// time on every run; a turning look turns meanwhile and a still one stays as it was built.
TEST_P(GlintTest, FlashesOnceAPeriodByGameTime) {
  for (const content::GlintMotion motion : {content::GlintMotion::Still, content::GlintMotion::Turning}) {
    testing_support::Harness h;
    constexpr float kPeriod = 2;
    platform::GameObject& look = h.Make("Look", [&](platform::GameObject& o) {
      content::AddGlint(o, {.at = {0.3f, 0, 0}, .size = 0.4f, .periodSeconds = kPeriod, .motion = motion});
    });
    const platform::Transform& sparkle = *look.transform.Find("Sparkle");
    h.RunFor(GetParam().at * kPeriod);
    EXPECT_EQ(sparkle.localScale().x > 0.5f, GetParam().flashing) << GetParam().name;
    EXPECT_EQ(platform::Angle(look.transform.localRotation(), platform::kIdentity) > 1,
              motion == content::GlintMotion::Turning)
        << GetParam().name;
  }
}

INSTANTIATE_TEST_SUITE_P(Moments, GlintTest,
                         ::testing::Values(Moment{"Early", 0.3f, false}, Moment{"Flash", 0.79f, true},
                                           Moment{"After", 0.95f, false}, Moment{"NextFlash", 1.79f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

bool Flashing(const platform::GameObject& look) { return look.transform.Find("Sparkle")->localScale().x > 0.5f; }

// The glints of a scene share one clock: one switched off waits where it was, and one destroyed
// leaves the others glinting.
TEST(GlintClockTest, SwitchedOffGlintWaitsAndDestroyedOneLeavesTheRest) {
  testing_support::Harness h;
  constexpr float kPeriod = 2;
  auto make = [&](const char* name) -> platform::GameObject& {
    return h.Make(name, [&](platform::GameObject& o) {
      content::AddGlint(o, {.at = {0.3f, 0, 0}, .size = 0.4f, .periodSeconds = kPeriod});
    });
  };
  platform::GameObject& waiting = make("Waiting");
  platform::GameObject& running = make("Running");
  platform::GameObject& destroyed = make("Destroyed");
  h.RunFor(0.3 * kPeriod);
  waiting.SetActive(false);
  platform::Destroy(destroyed);
  h.RunFor(0.49 * kPeriod);
  EXPECT_TRUE(Flashing(running));
  EXPECT_FALSE(Flashing(waiting));

  waiting.SetActive(true);
  h.RunFor(0.49 * kPeriod);
  EXPECT_TRUE(Flashing(waiting));
  EXPECT_FALSE(Flashing(running));
}

}  // namespace
