// The game camera on an upright phone, at the start of every map: the view's ground stays on the
// map (no void past the fences), the cleaner and some garbage are on the screen, and it shows
// about as much ground as the landscape design does.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "cleaning/Full.h"
#include "content/readers/game_data.h"
#include "engine/ui_system.h"
#include "engine/virtual_camera_system.h"
#include "platform/prefs_store.h"
#include "platform/scene.h"
#include "platform/virtual_camera.h"
#include "presentation/camerafix.h"
#include "progression/Request.h"
#include "saved/SavedKeys.h"
#include "tests/flow/booted_game.h"

namespace {

using platform::Vec3;

struct Screen {
  int width, height;
};

// The casts matter: as whole numbers 390 / 844 would be 0 instead of about 0.46.
float Aspect(Screen s) { return static_cast<float>(s.width) / static_cast<float>(s.height); }

// The four corners of the view on the ground, in screen order around it.
std::array<platform::Vec2, 4> GroundCorners(const platform::Camera& camera, float aspect) {
  // Half the view's height at distance 1 from the camera; times the aspect it is half the width.
  const float tanHalf = std::tan(0.5f * camera.fieldOfView * platform::kDegToRad);
  std::array<platform::Vec2, 4> corners{};
  int n = 0;
  // Bottom left, bottom right, top right, top left. GroundArea depends on the corners going around
  // the view, as a crossing order would give a wrong area.
  for (auto [sx, sy] : {std::pair{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}}) {
    const Vec3 ray = camera.rotation * Vec3(sx * tanHalf * aspect, sy * tanHalf, 1);
    // Stretches the ray until it meets the plane y = 0: from height 10 with a ray y of -0.5 the
    // factor is 20. This holds only for rays that point downwards, so the whole view must lie
    // below the horizon.
    const Vec3 ground = camera.position + ray * (-camera.position.y / ray.y);
    // The second coordinate holds the world's z, so corner.y in the tests is a z position.
    corners[n++] = {ground.x, ground.z};
  }
  return corners;
}

float GroundArea(const platform::Camera& camera, float aspect) {
  const auto c = GroundCorners(camera, aspect);
  float twice = 0;
  // Sums the cross products of neighbouring corners, which is twice the signed area: a unit square
  // gives 2 and so an area of 1. The sign depends on the direction around, hence the absolute
  // value in the result.
  for (int i = 0; i < 4; ++i) twice += c[i].x * c[(i + 1) % 4].y - c[(i + 1) % 4].x * c[i].y;
  return std::abs(twice) / 2;
}

// Where a world point shows, as fractions of the screen from its left and top; z < 0 behind.
Vec3 OnScreen(const platform::Camera& camera, float aspect, const Vec3& point) {
  // Turns the point into the camera's own axes, where z is the depth in front of it.
  const Vec3 local = glm::inverse(camera.rotation) * (point - camera.position);
  const float halfHeight = std::tan(0.5f * camera.fieldOfView * platform::kDegToRad) * local.z;
  // A point at the height halfHeight above the view's centre gives y = 0, the top edge. Behind the
  // camera the fractions come out mirrored, so z has to be checked before x and y are used.
  return {0.5f + local.x / (2 * halfHeight * aspect), 0.5f - local.y / (2 * halfHeight), local.z};
}

bool Shows(const Vec3& screen) {
  // Keeps a margin of 2% at each edge, about 8 of 390 pixels, so a point on the very border does
  // not count as shown.
  return screen.z > 0 && screen.x > 0.02f && screen.x < 0.98f && screen.y > 0.02f && screen.y < 0.98f;
}

void CollectBushes(platform::GameObject& object, std::vector<Vec3>& out) {
  // An inactive object ends the walk for everything below it, since its children are not shown
  // either.
  if (!object.activeSelf()) return;
  if (object.tag == "Bush") out.push_back(object.transform.position());
  for (std::size_t i = 0; i < object.transform.childCount(); ++i)
    CollectBushes(object.transform.GetChild(i).gameObject, out);
}

struct ViewCase {
  Screen screen;
  // Stored as the day to open on and also used as the index into the game data's maps.
  int map;
};

class camerafixUprightTest : public ::testing::TestWithParam<ViewCase> {
protected:
  void SetUp() override { data = content::LoadGameData(); }

  content::GameData data;
};

TEST_P(camerafixUprightTest, EveryMapOpensOnGarbageAndTheCleanerWithNoVoid) {
  const Screen screen = GetParam().screen;
  const int map = GetParam().map;
  testing_support::BootedGame game([map] { platform::PrefsStore::SetInt(keys::daytotal, map); });
  // Set before the run to the game day, so the camera is already placed for this screen in the
  // day's first frame.
  game.h.world().SetScreenSize(screen.width, screen.height);
  ASSERT_TRUE(game.RunUntilGameDay());
  // The map is taken as centred on the origin, so its fences stand at plus and minus half its
  // size.
  const float half = data.maps[map].size / 2;
  const float aspect = Aspect(screen);
  // The moments checked are counted from the start of the day. The first, 0.0, runs no further
  // frame and sees the view just as the day opens.
  const double start = game.h.world().gameTime();
  // The first frame, the presentation's far view and its end.
  for (double at : {0.0, 3.5, 7.5}) {
    while (game.h.world().gameTime() < start + at) game.h.Frame(testing_support::BootedGame::kFrame);
    SCOPED_TRACE("map " + std::to_string(map) + " at " + std::to_string(at) + " s");
    const platform::Camera camera = game.h.world().cameras().Output();
    for (const platform::Vec2& corner : GroundCorners(camera, aspect)) {
      EXPECT_LE(std::abs(corner.x), half + 0.01f) << "the view shows past the fence at x " << corner.x;
      EXPECT_LE(std::abs(corner.y), half + 0.01f) << "the view shows past the fence at z " << corner.y;
    }
    const Vec3 player = platform::SceneManager::Find("Player")->transform.position();
    EXPECT_TRUE(Shows(OnScreen(camera, aspect, player))) << "the cleaner is off the screen";
    std::vector<Vec3> bushes;
    // Walks the whole scene again at each moment, so only garbage active at that time is counted.
    for (const auto& root : game.h.scene().roots()) CollectBushes(*root, bushes);
    int shown = 0;
    for (const Vec3& bush : bushes) shown += Shows(OnScreen(camera, aspect, bush)) ? 1 : 0;
    EXPECT_GE(shown, 3) << "garbage on the screen, of " << bushes.size();
  }
}

TEST_P(camerafixUprightTest, ShowsAboutAsMuchGroundAsTheLandscapeDesign) {
  const Screen screen = GetParam().screen;
  const int map = GetParam().map;
  testing_support::BootedGame game([map] { platform::PrefsStore::SetInt(keys::daytotal, map); });
  ASSERT_TRUE(game.RunUntilGameDay());
  // Lets the opening presentation pass, so the framing compared is the one used in play.
  game.h.RunFor(8);
  const auto& vcam = *camerafix::CameraManager->virtualCamera;
  // The same virtual camera is placed for both shapes of screen, so the aspect is the only
  // difference between the two areas.
  const float landscape = GroundArea(platform::VirtualCameraSystem::Place(vcam, 1280.0f / 720.0f), 1280.0f / 720.0f);
  const float upright = GroundArea(platform::VirtualCameraSystem::Place(vcam, Aspect(screen)), Aspect(screen));
  // Only a lower limit: if the landscape view covers 100 units of ground, the upright one must
  // cover at least 80.
  EXPECT_GE(upright, 0.8f * landscape) << screen.width << " x " << screen.height;
}

std::vector<ViewCase> Cases() {
  std::vector<ViewCase> cases;
  // Each of the ten maps is tried on one phone size; the cases after it add a smaller and a larger
  // screen on chosen maps, 14 in all.
  for (int map = 0; map < 10; ++map) cases.push_back({{390, 844}, map});
  cases.push_back({{360, 640}, 0});
  cases.push_back({{820, 1180}, 0});
  cases.push_back({{360, 640}, 5});
  cases.push_back({{820, 1180}, 9});
  return cases;
}

// Gives names such as 390x844Map0, which stay distinct as long as no pair of screen and map is
// listed twice.
INSTANTIATE_TEST_SUITE_P(Screens, camerafixUprightTest, ::testing::ValuesIn(Cases()), [](const auto& info) {
  return std::to_string(info.param.screen.width) + "x" + std::to_string(info.param.screen.height) + "Map" +
         std::to_string(info.param.map);
});

// No HUD piece, nor the FULL sign or a first-day tip, sits over the cleaner: at the start and with a panel open
// (the camera pulled back, the cleaner higher on the screen).
class camerafixHudClearTest : public ::testing::TestWithParam<Screen> {};

TEST_P(camerafixHudClearTest, TheHudLeavesTheCleanerInSight) {
  const Screen screen = GetParam();
  testing_support::BootedGame game;
  game.h.world().SetScreenSize(screen.width, screen.height);
  ASSERT_TRUE(game.RunUntilGameDay());
  game.h.RunFor(1);
  // Switched on by hand, so the sign is among the pieces checked without having to fill the
  // cleaner up.
  Full::full->TurnOn();
  // The order matters: the panel is opened in the second round and is not closed again.
  for (bool panel : {false, true}) {
    if (panel) Request::RequestManager->TurnOn();
    // Gives the camera time to move after the panel opens, before its position is read.
    game.h.RunFor(1.2);
    SCOPED_TRACE(panel ? "with the request panel open" : "at the start");
    const platform::Camera camera = game.h.world().cameras().Output();
    const Vec3 feet = platform::SceneManager::Find("Player")->transform.position();
    for (const auto& item : game.h.world().ui().DrawOrder()) {
      const std::string& canvas = item.canvas->gameObject().name;
      // Looks at three canvases only, and passes over graphics that are all but transparent, as
      // they hide nothing.
      if ((canvas != "HUD" && canvas != "Banner" && canvas != "Tips") || item.graphic->color.a <= 0.01f) continue;
      const platform::Rect r = item.graphic->WorldRect();
      if (r.width() <= 0 || r.height() <= 0) continue;
      // Three heights above the feet, in world units, stand for the cleaner's body; none of them
      // may fall inside a graphic's rectangle.
      for (float up : {0.3f, 1.2f, 2.0f}) {
        const Vec3 at = OnScreen(camera, Aspect(screen), feet + Vec3(0, up, 0));
        // Canvas units, y up from the bottom.
        const platform::Vec2 point =
            platform::Vec2(at.x * static_cast<float>(screen.width), (1 - at.y) * static_cast<float>(screen.height)) /
            item.canvas->scaleFactor();
        // The point was turned from fractions into canvas units to match the rectangle. On a 390 x
        // 844 screen with a scale factor of 2, the fractions (0.5, 0.6) become (195, 337.6) in
        // pixels and (97.5, 168.8) in canvas units.
        EXPECT_FALSE(r.Contains(point)) << item.graphic->gameObject().name << " covers the cleaner " << up << " up";
      }
    }
  }
}

// Covers three upright and two landscape screens, since the layout must keep clear of the cleaner
// both ways.
INSTANTIATE_TEST_SUITE_P(Screens, camerafixHudClearTest,
                         ::testing::Values(Screen{390, 844}, Screen{360, 640}, Screen{844, 390}, Screen{820, 1180},
                                           Screen{1280, 720}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
