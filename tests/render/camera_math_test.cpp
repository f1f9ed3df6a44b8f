#include "render/camera_math.h"

#include <gtest/gtest.h>

#include "platform/virtual_camera.h"
#include "tests/support/harness.h"

namespace {

using platform::Vec3;
using platform::Vec4;

Vec3 ToScreen(const render::ViewProjection& vp, const Vec3& world) {
  const Vec4 clip = vp.matrix() * Vec4(world, 1);
  return Vec3(clip) / clip.w;
}

TEST(CameraMathTest, CameraLooksAlongItsForwardWithPlusXOnTheRightAndPlusYUp) {
  const render::ViewProjection vp = render::CameraMatrices(platform::Camera{}, 16.0f / 9.0f);
  const Vec3 ahead = ToScreen(vp, {0, 0, 10});
  EXPECT_NEAR(ahead.x, 0, 1e-5f);
  EXPECT_NEAR(ahead.y, 0, 1e-5f);
  EXPECT_GT(ahead.z, -1);
  EXPECT_LT(ahead.z, 1);
  EXPECT_GT(ToScreen(vp, {1, 0, 10}).x, 0.05f);
  EXPECT_GT(ToScreen(vp, {0, 1, 10}).y, 0.05f);
  // Nearer things get smaller depth values, so the depth test keeps them.
  EXPECT_LT(ToScreen(vp, {0, 0, 5}).z, ahead.z);
}

// The framing follower's screen position must land where the renderer draws the target.
TEST(CameraMathTest, FollowTargetShowsAtTheFramingScreenPosition) {
  testing_support::Harness h;
  platform::GameObject& target = h.Make("Target", [](platform::GameObject& o) { o.transform.SetPosition({3, 0, -2}); });
  platform::VirtualCamera* vcam = nullptr;
  h.Make("Camera", [&](platform::GameObject& o) {
    o.transform.SetEulerAngles({50, 20, 0});
    vcam = &o.AddComponent<platform::VirtualCamera>();
    vcam->follow = &target;
    vcam->framing = platform::FramingTransposer{.screenX = 0.5f, .screenY = 0.3f, .cameraDistance = 18};
  });
  const float aspect = 16.0f / 9.0f;
  const platform::Camera camera = platform::VirtualCameraSystem::Place(*vcam, aspect);
  const Vec3 shown = ToScreen(render::CameraMatrices(camera, aspect), target.transform.position());
  EXPECT_NEAR(shown.x, 0, 1e-4f);
  // Screen y 0.3 from the top is 0.4 above the centre in normalised device coordinates.
  EXPECT_NEAR(shown.y, 0.4f, 1e-4f);
}

TEST(CameraMathTest, ShadowMapCoversTheGroundTheCameraSees) {
  platform::Camera camera;
  camera.position = {0, 14, -12};
  camera.rotation = platform::Euler(50, 0, 0);
  const float aspect = 16.0f / 9.0f;
  const render::ViewProjection view = render::CameraMatrices(camera, aspect);
  const render::ViewProjection sun =
      render::ShadowMatrices(camera, aspect, glm::normalize(Vec3(0.35f, -1, 0.45f)), 70, 6, 1024);
  for (float x = -30; x <= 30; x += 2) {
    for (float z = -20; z <= 60; z += 2) {
      for (float y : {0.0f, 3.0f}) {
        const Vec3 onScreen = ToScreen(view, {x, y, z});
        const Vec4 clip = view.matrix() * Vec4(x, y, z, 1);
        if (clip.w <= 0 || std::abs(onScreen.x) > 1 || std::abs(onScreen.y) > 1) continue;
        const Vec3 inMap = ToScreen(sun, {x, y, z});
        EXPECT_LE(std::abs(inMap.x), 1) << x << " " << y << " " << z;
        EXPECT_LE(std::abs(inMap.y), 1) << x << " " << y << " " << z;
        EXPECT_LE(std::abs(inMap.z), 1) << x << " " << y << " " << z;
      }
    }
  }
}

// A point on the ground falls on the same spot within its texel however far the camera has moved
// (the shadow's edge is sampled the same, so it does not crawl while the player walks).
TEST(CameraMathTest, ShadowMapTexelsStayPutAsTheCameraMoves) {
  constexpr int kTexels = 1024;
  const Vec3 light = glm::normalize(Vec3(0.35f, -1, 0.45f));
  platform::Camera camera;
  camera.position = {0, 14, -12};
  camera.rotation = platform::Euler(50, 0, 0);
  const Vec3 point(1.3f, 0, 4.1f);
  const auto withinTexel = [&](const Vec3& cameraAt) {
    camera.position = cameraAt;
    const Vec3 inMap = ToScreen(render::ShadowMatrices(camera, 1, light, 70, 6, kTexels), point);
    const glm::vec2 texel = (glm::vec2(inMap) * 0.5f + 0.5f) * static_cast<float>(kTexels);
    return texel - glm::floor(texel);
  };
  const glm::vec2 first = withinTexel({0, 14, -12});
  for (const Vec3& moved : {Vec3(0.013f, 14, -12), Vec3(0.37f, 14, -11.71f), Vec3(-2.9f, 14, -8.05f)}) {
    const glm::vec2 now = withinTexel(moved);
    EXPECT_NEAR(now.x, first.x, 2e-2f) << moved.x << " " << moved.z;
    EXPECT_NEAR(now.y, first.y, 2e-2f) << moved.x << " " << moved.z;
  }
}

}  // namespace

TEST(CameraMathTest, ViewRisesAboveWhenACornerOfTheViewLooksHigherThanTheElevation) {
  const struct {
    float pitchDown;
    float elevation;
    bool rises;
  } cases[] = {
      // The view is 40 degrees high: its top edge looks 20 degrees above its middle.
      {50, -0.05f, false},                       // the game's view of the ground
      {30, -0.05f, false},                       // the top edge 10 degrees down
      {30, -0.2f, true},   {20, -0.05f, true},   // the top edge on the horizon
      {0, 0, true},        {90, -0.05f, false},  // straight down
  };
  for (const auto& c : cases) {
    platform::Camera camera;
    camera.rotation = platform::Euler(c.pitchDown, 0, 0);
    EXPECT_EQ(render::ViewRisesAbove(camera, 16.0f / 9.0f, c.elevation), c.rises)
        << "pitch " << c.pitchDown << ", elevation " << c.elevation;
  }
}
