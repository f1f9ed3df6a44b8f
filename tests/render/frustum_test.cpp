/*
 * Builds a frustum from the default camera's matrix and checks which transformed unit boxes it may
 * show, including boxes whose centre lies outside the view.
 */
#include "render/frustum.h"

#include <gtest/gtest.h>

#include "render/camera_math.h"

namespace {

using platform::Mat4;
using platform::Vec3;

// Read right to left: the unit cube is sized, then turned about its own centre, then moved into
// place.
Mat4 Box(const Vec3& at, const Vec3& size, float yawDegrees = 0) {
  return glm::translate(Mat4(1.0f), at) * glm::rotate(Mat4(1.0f), glm::radians(yawDegrees), Vec3(0, 1, 0)) *
         glm::scale(Mat4(1.0f), size);
}

// The camera at the origin looks along +z; the view reaches from 0.3 to 300 ahead.
TEST(FrustumTest, KeepsWhatTheViewReachesAndDropsWhatLiesWhollyOutside) {
  const render::Frustum view(render::CameraMatrices(platform::Camera{}, 16.0f / 9.0f).matrix());
  // With a view 40 degrees high, the half width 10 ahead is about 6.5. The box 70 long centred at
  // x = -40 ends at x = -5, so it reaches in.
  const struct {
    const char* what;
    Mat4 model;
    bool shows;
  } cases[] = {
      {"straight ahead", Box({0, 0, 10}, Vec3(1)), true},
      {"behind the camera", Box({0, 0, -5}, Vec3(1)), false},
      {"around the camera", Box({0, 0, 0}, Vec3(1)), true},
      {"far to the left", Box({-40, 0, 10}, Vec3(1)), false},
      {"far to the right", Box({40, 0, 10}, Vec3(1)), false},
      {"far above", Box({0, 40, 10}, Vec3(1)), false},
      {"beyond the far plane", Box({0, 0, 320}, Vec3(1)), false},
      {"its centre outside, its long side reaching in", Box({-40, 0, 10}, {70, 1, 1}), true},
      {"turned so its long side reaches in", Box({-40, 0, 10}, {70, 1, 1}, -20), true},
      {"flat ground under the whole view", Box({0, -2, 50}, {200, 0.1f, 200}), true},
  };
  for (const auto& c : cases) EXPECT_EQ(view.MayShow(c.model), c.shows) << c.what;
}

}  // namespace
