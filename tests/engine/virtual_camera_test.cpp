/*
 * Checks how virtual cameras are chosen and how the chosen one places the output camera around a
 * followed target. The fixture keeps one target object and makes cameras that follow it; a test
 * then changes the camera or the target, runs a frame and reads the output camera. Expected
 * results are computed independently, by projecting the target through the output camera or by
 * stepping back along its forward axis. Output is read after a frame has run, except where a test
 * asks for the live camera or calls the placement function directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/virtual_camera_system.h"
#include "platform/virtual_camera.h"
#include "tests/support/harness.h"

using platform::FramingTransposer;
using platform::GameObject;
using platform::Vec3;
using platform::VirtualCamera;

namespace {

class VirtualCameraTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The scene owns the target; the fixture keeps a plain pointer. A position away from the
    // origin exposes placement that ignores where the target is.
    target = &h.scene().CreateObject("Player");
    target->transform.SetPosition({3, 0, 5});
  }
  // The camera is configured inside the builder callback, so follow target, priority and framing
  // are set before the object goes live. It looks down by 50 degrees and is turned by 30, so no
  // world axis lines up with the view.
  VirtualCamera& MakeCamera(const std::string& name, int priority, FramingTransposer framing = {}) {
    GameObject& rig = h.Make(name, [&](GameObject& o) {
      o.transform.SetEulerAngles({50, 30, 0});
      auto& vcam = o.AddComponent<VirtualCamera>();
      vcam.follow = target;
      vcam.priority = priority;
      vcam.framing = framing;
    });
    return *rig.GetComponent<VirtualCamera>();
  }
  // Where the target shows on screen for the output camera, as (x from left, y from top).
  platform::Vec2 ScreenPoint() const {
    const platform::Camera& camera = h.world().cameras().Output();
    // Undoing the camera's rotation puts the target in camera space, where z is the depth along
    // the view. The target must be in front of the camera, as z is divided by below.
    const Vec3 local = glm::inverse(camera.rotation) * (target->transform.position() - camera.position);
    // Half the height visible at the target's depth. A target that far above the axis gives 0.5 -
    // 0.5 = 0, the top edge; the width follows from the aspect ratio.
    const float halfHeight = std::tan(0.5f * camera.fieldOfView * platform::kDegToRad) * local.z;
    const float aspect = static_cast<float>(h.world().screenWidth()) / static_cast<float>(h.world().screenHeight());
    return {0.5f + local.x / (2 * halfHeight * aspect), 0.5f - local.y / (2 * halfHeight)};
  }
  const platform::Camera& Output() { return h.world().cameras().Output(); }

  // Mutable because ScreenPoint is const and still has to reach the world through the harness.
  mutable testing_support::Harness h;
  GameObject* target = nullptr;
};

TEST_F(VirtualCameraTest, CentredTargetIsOnTheForwardAxisAtTheCameraDistance) {
  MakeCamera("Vcam", 10, FramingTransposer{.cameraDistance = 18});
  h.Frame(0.1);
  const Vec3 forward = Output().rotation * Vec3(0, 0, 1);
  // A target in the middle of the view means the camera is exactly the camera distance, 18, behind
  // it along the view direction.
  const Vec3 expected = target->transform.position() - forward * 18.0f;
  EXPECT_NEAR(glm::length(Output().position - expected), 0.0f, 1e-4f);
  EXPECT_NEAR(platform::Angle(Output().rotation, platform::Euler(50, 30, 0)), 0.0f, 0.01f);
  // No field of view was set, so this is the default.
  EXPECT_EQ(Output().fieldOfView, 40.0f);
}

TEST_F(VirtualCameraTest, TargetShowsAtTheFramingScreenPoint) {
  VirtualCamera& vcam = MakeCamera("Vcam", 10);
  // One point above the centre, one below and one to the left. A single frame must be enough to
  // reach each of them.
  for (auto [x, y] : {std::pair{0.5f, 0.3f}, {0.5f, 0.7f}, {0.2f, 0.5f}}) {
    vcam.GetFramingTransposer()->screenX = x;
    vcam.GetFramingTransposer()->screenY = y;
    vcam.GetFramingTransposer()->cameraDistance = 20;
    h.Frame(0.1);
    EXPECT_NEAR(ScreenPoint().x, x, 1e-4f) << x << "," << y;
    EXPECT_NEAR(ScreenPoint().y, y, 1e-4f) << x << "," << y;
  }
  // 0.3 is above the centre: the camera sits lower than for a centred target.
  vcam.GetFramingTransposer()->screenY = 0.5f;
  h.Frame(0.1);
  const float centredHeight = Output().position.y;
  vcam.GetFramingTransposer()->screenY = 0.3f;
  h.Frame(0.1);
  EXPECT_LT(Output().position.y, centredHeight);
}

TEST_F(VirtualCameraTest, HighestPriorityLiveCameraWinsAndTiesGoToTheLastEnabled) {
  VirtualCamera& low = MakeCamera("Low", 5);
  VirtualCamera& high = MakeCamera("High", 20);
  VirtualCamera& alsoLow = MakeCamera("AlsoLow", 5);
  EXPECT_EQ(h.world().cameras().Live(), &high);
  // Deactivating the object takes the camera out of the choice. Of the two left at priority 5, the
  // one enabled later wins.
  high.gameObject().SetActive(false);
  EXPECT_EQ(h.world().cameras().Live(), &alsoLow);
  // Disabling just the component has the same effect as switching the object off.
  alsoLow.SetEnabled(false);
  EXPECT_EQ(h.world().cameras().Live(), &low);
}

TEST_F(VirtualCameraTest, OutputFollowsAMovingTarget) {
  MakeCamera("Vcam", 10);
  h.Frame(0.1);
  const Vec3 before = Output().position;
  // The target moves from (3, 0, 5) by (1, 0, 2), and the output has to move by the same amount
  // within one frame, with no lag.
  target->transform.SetPosition({4, 0, 7});
  h.Frame(0.1);
  EXPECT_NEAR(glm::length(Output().position - before - Vec3(1, 0, 2)), 0.0f, 1e-4f);
}

TEST_F(VirtualCameraTest, WithoutFramingOrTargetTheCameraTakesTheVcamPose) {
  VirtualCamera& vcam = MakeCamera("Vcam", 10);
  // First case: a target but no framing. The second case below has framing but no target, and both
  // fall back to the pose of the virtual camera itself.
  vcam.framing.reset();
  h.Frame(0.1);
  EXPECT_NEAR(glm::length(Output().position - vcam.transform().position()), 0.0f, 1e-5f);
  vcam.framing = FramingTransposer{};
  vcam.follow = nullptr;
  vcam.transform().SetPosition({0, 9, -4});
  h.Frame(0.1);
  EXPECT_NEAR(glm::length(Output().position - Vec3(0, 9, -4)), 0.0f, 1e-5f);
}

// A tall-screen lens: landscape is left as it was; upright, the view leads the target's travel
// and keeps the ground it shows inside the bounds.
TEST_F(VirtualCameraTest, TallScreenLensLeavesLandscapeAloneLeadsTheTravelAndKeepsToTheBounds) {
  VirtualCamera& vcam = MakeCamera("Vcam", 10, FramingTransposer{.cameraDistance = 18});
  vcam.transform().SetEulerAngles({50, 0, 0});
  // Placed directly for a given aspect ratio, without running a frame, as the reference to compare
  // with once the tall-screen settings are on.
  const platform::Camera plain = platform::VirtualCameraSystem::Place(vcam, 16.0f / 9.0f);
  vcam.tallScreen = platform::TallScreenLens{.lead = 3};
  vcam.groundBounds = platform::GroundRect{-15, 15, -15, 15};
  const platform::Camera landscape = platform::VirtualCameraSystem::Place(vcam, 16.0f / 9.0f);
  // Compared exactly, since on a wide screen the tall lens and the bounds must not touch the
  // result at all.
  EXPECT_EQ(landscape.position, plain.position);
  EXPECT_EQ(landscape.fieldOfView, plain.fieldOfView);

  h.world().SetScreenSize(390, 844);
  target->transform.SetPosition({0, 0, 0});
  h.Frame(0.1);
  // The position with the target at rest is the baseline for measuring how far the view runs
  // ahead.
  const Vec3 standing = Output().position;
  // Two seconds of travel at 0.05 per frame: 6 units in total, 3 units per second.
  for (int i = 0; i < 120; ++i) {
    target->transform.SetPosition(target->transform.position() + Vec3(0.05f, 0, 0));
    h.Frame(1.0f / 60);
  }
  // Walking right, the view runs ahead of him: he shows left of the middle.
  EXPECT_LT(ScreenPoint().x, 0.45f);
  // The target itself went 6 units, so a shift above 6 has to come from the lead.
  EXPECT_GT(Output().position.x - standing.x, 6.0f);

  // One unit from two edges of the bounds, a centred view would show ground beyond them. The 60
  // frames give the view a second to settle.
  target->transform.SetPosition({14, 0, 14});
  for (int i = 0; i < 60; ++i) h.Frame(1.0f / 60);
  const auto seen = platform::VirtualCameraSystem::GroundSeen(Output(), 390.0f / 844.0f);
  // The function may return no rectangle; the assert ends the test before the empty value is read.
  ASSERT_TRUE(seen.has_value());
  EXPECT_LE(seen->maxX, 15.01f);
  EXPECT_LE(seen->maxZ, 15.01f);
  EXPECT_GE(seen->minX, -15.01f);
  EXPECT_GE(seen->minZ, -15.01f);
}

}  // namespace
