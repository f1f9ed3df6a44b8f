/*
 * Pins down the conventions of transforms and rotations: which way yaw turns, how child poses
 * combine with their parent, how rotations blend, and how objects are found. Most comparisons
 * allow a small tolerance, because the values pass through quaternions.
 */
#include <gtest/gtest.h>

#include "tests/support/harness.h"
#include "tests/support/vec_near.h"

using platform::Vec3;

namespace {

using testing_support::ExpectVecNear;

TEST(TransformTest, YawZeroFacesPlusZAndYawNinetyFacesPlusX) {
  testing_support::Harness h;
  auto& o = h.scene().CreateObject("O");
  ExpectVecNear(o.transform.forward(), {0, 0, 1});
  o.transform.SetEulerAngles({0, 90, 0});
  ExpectVecNear(o.transform.forward(), {1, 0, 0});
  o.transform.SetEulerAngles({0, 180, 0});
  ExpectVecNear(o.transform.forward(), {0, 0, -1});
}

TEST(TransformTest, EulerAnglesRoundTrip) {
  for (Vec3 e : {Vec3(0, 180, 0), Vec3(30, 45, 10), Vec3(0, 270, 0), Vec3(350, 10, 0)}) {
    ExpectVecNear(platform::EulerAngles(platform::Euler(e)), e);
  }
}

TEST(TransformTest, LookRotationPointsForwardAlongTheDirection) {
  for (Vec3 dir : {Vec3(1, 0, 0), Vec3(0, 0, -1), Vec3(1, 0, 1), Vec3(0.3f, -0.5f, 0.8f)}) {
    // The direction need not have unit length: (1, 0, 1) must give the same rotation as its
    // normalised form.
    ExpectVecNear(platform::LookRotation(dir) * Vec3(0, 0, 1), glm::normalize(dir));
  }
}

TEST(TransformTest, ChildWorldPoseFollowsTheParentAndReparentingKeepsIt) {
  testing_support::Harness h;
  auto& parent = h.scene().CreateObject("P");
  auto& child = h.scene().CreateObject("C", &parent.transform);
  parent.transform.SetPosition({10, 0, 0});
  parent.transform.SetEulerAngles({0, 90, 0});
  child.transform.SetLocalPosition({0, 0, 2});
  // The parent's yaw of 90 turns the child's local +Z into world +X, so 2 units ahead of x = 10 is
  // x = 12.
  ExpectVecNear(child.transform.position(), {12, 0, 0});
  child.transform.SetParent(nullptr);
  ExpectVecNear(child.transform.position(), {12, 0, 0});
  EXPECT_EQ(parent.transform.childCount(), 0u);
  // With false the local numbers are kept instead of the world pose, so the world position 12
  // becomes a local offset of 12.
  child.transform.SetParent(&parent.transform, false);
  ExpectVecNear(child.transform.localPosition(), {12, 0, 0});
}

TEST(TransformTest, LerpTakesTheShortWayAndNormalises) {
  const auto from = platform::Euler(0, 350, 0);
  const auto to = platform::Euler(0, 10, 0);
  // These two quaternions have a negative dot product. Averaged without flipping one sign, they
  // would give yaw 180 instead of 0.
  const auto mid = platform::Lerp(from, to, 0.5f);
  EXPECT_NEAR(glm::length(mid), 1.0f, 1e-5f);
  EXPECT_NEAR(platform::Angle(mid, platform::kIdentity), 0.0f, 1e-2f);
}

TEST(TransformTest, FindByPathAndByName) {
  testing_support::Harness h;
  auto& root = h.scene().CreateObject("Canvas");
  auto& panel = h.scene().CreateObject("Panel", &root.transform);
  auto& button = h.scene().CreateObject("Buy", &panel.transform);
  EXPECT_EQ(h.scene().Find("Canvas/Panel/Buy"), &button);
  EXPECT_EQ(h.scene().Find("Buy"), &button);
  EXPECT_EQ(h.scene().Find("Canvas/Nope"), nullptr);
}

}  // namespace
