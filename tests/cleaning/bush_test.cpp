/*
 * Checks what happens when a bush comes within cleaning range and how it looks while the power is
 * too low. The cleaning test saves a pump level, starts one bush, calls CleanBush and looks at it
 * twice: midway through the animation and after its end. The look test compares materials before
 * and after the level is raised.
 */
#include <gtest/gtest.h>

#include "platform/prefs_store.h"
#include "saved/SavedKeys.h"
#include "tests/cleaning/cleaning_world.h"

using platform::GameObject;
using platform::PrefsStore;
using platform::Vec3;

namespace {

enum class Outcome { Cleaned, Shakes, Ignored };

struct CleanCase {
  const char* name;
  float level;
  int power;
  bool canclean;
  Outcome outcome;
};

class BushCleanTest : public ::testing::TestWithParam<CleanCase> {};

TEST_P(BushCleanTest, EnteringTheRangeCleansShakesOrIgnoresTheBush) {
  const CleanCase c = GetParam();
  // The power is saved before the world starts, so the bush sees it from its first step.
  testing_support::CleaningWorld w([&] { PrefsStore::SetInt(keys::pumpLv, c.power); });
  GameObject& object = w.MakeBush({4, 0, 4}, c.level, 6);
  w.h.Step();
  Bush& bush = *object.GetComponent<Bush>();
  auto& animator = *object.GetComponent<platform::Animator>();
  const Vec3 center{1, 0.5f, 2};

  bush.CleanBush(center, c.canclean);
  if (c.outcome == Outcome::Shakes) {
    EXPECT_TRUE(animator.IsPlaying("bush_Run"));
  }
  // Midway the bush is still visible, but the collider is off and count, record and mass are
  // already booked, so it cannot be counted again while it shrinks.
  w.h.RunFor(0.25);
  const bool cleaned = c.outcome == Outcome::Cleaned;
  EXPECT_TRUE(object.activeSelf());
  EXPECT_EQ(object.GetComponent<platform::Collider>()->enabled(), !cleaned);
  EXPECT_EQ(w.bushes().totalbushhadclean, cleaned ? 1 : 0);
  EXPECT_EQ(PrefsStore::GetString(keys::bushhadclean), cleaned ? "0/" : "");
  EXPECT_FLOAT_EQ(w.pump().mass, cleaned ? 6 : 0);
  // The animator runs just for a shaking bush; cleaned and ignored ones have it off.
  EXPECT_EQ(animator.enabled(), c.outcome == Outcome::Shakes);

  // At 0.55 seconds in total a cleaned bush has shrunk to nothing at the given centre and is
  // switched off.
  w.h.RunFor(0.3);
  EXPECT_EQ(object.activeSelf(), !cleaned);
  if (cleaned) {
    EXPECT_NEAR(glm::distance(object.transform.position(), center), 0, 1e-4f);
    EXPECT_NEAR(object.transform.localScale().x, 0, 1e-4f);
  }
}

// Strength is judged before fullness: level 2 against power 1 is ignored even with a full pump. A
// level equal to the power can be cleaned, and at 0 against 0 just the full pump stops it.
INSTANTIATE_TEST_SUITE_P(Cases, BushCleanTest,
                         ::testing::Values(CleanCase{"cleaned", 1, 1, true, Outcome::Cleaned},
                                           CleanCase{"pumpFull", 0, 0, false, Outcome::Shakes},
                                           CleanCase{"tooStrong", 2, 1, true, Outcome::Ignored},
                                           CleanCase{"tooStrongAndFull", 2, 1, false, Outcome::Ignored}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BushLookTest, ATooStrongBushIsDarkUntilThePowerReachesItsLevel) {
  testing_support::CleaningWorld w([] { PrefsStore::SetInt(keys::pumpLv, 1); });
  GameObject& strongObject = w.MakeBush({0, 0, 5}, 2);
  Bush& strong = *strongObject.GetComponent<Bush>();
  Bush& weak = *w.MakeBush({3, 0, 5}, 1).GetComponent<Bush>();
  // A piece of the heap darkens and comes back with the rest of the pile.
  auto& piece = w.h.scene().CreateObject("Piece", &strongObject.transform).AddComponent<platform::MeshRenderer>();
  piece.material = platform::Material::Make("bag", {0.3f, 0.6f, 0.3f, 1});
  const auto pieceLook = piece.material;
  // The piece has to be in the list before the first step, which is when the bush darkens.
  strong.pieces.emplace_back(&piece);
  const auto strongLook = strong.bushRenderer->material;
  const auto weakLook = weak.bushRenderer->material;
  // If the bush started out with the dark material, the checks below would prove nothing.
  ASSERT_NE(strongLook, strong.BlackMaterial);
  w.h.Step();
  EXPECT_EQ(strong.bushRenderer->material, strong.BlackMaterial);
  EXPECT_EQ(piece.material, strong.BlackMaterial);
  EXPECT_EQ(weak.bushRenderer->material, weakLook);

  // Changing the level alone is not relied on to restore the look; the bush is asked to check
  // again, and level 2 against power 2 is enough.
  w.levels().PumpLv = 2;
  strong.CheckCanClean();
  EXPECT_EQ(strong.bushRenderer->material, strongLook);
  EXPECT_EQ(piece.material, pieceLook);
}

}  // namespace
