// The windowed game under a virtual X display (Xvfb with Mesa's software renderer): screenshots
// of the boot screen and the game scene must show what a player would see.
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/data_dir.h"
#include "engine/sqlite_prefs.h"
#include "saved/SavedKeys.h"

#include "tests/e2e/game_process.h"
#include "tests/e2e/run_dir_test.h"
#include "tests/e2e/xvfb_display.h"

namespace {

struct Rgb {
  float r, g, b;
};

class Screenshot {
public:
  explicit Screenshot(const std::string& path) {
    pixels_.reset(stbi_load(path.c_str(), &width_, &height_, nullptr, 3));
  }
  bool loaded() const { return pixels_ != nullptr; }
  int width() const { return width_; }
  int height() const { return height_; }
  // Pixels from the top-left corner, as the window shows them.
  Rgb At(int x, int y) const {
    const unsigned char* p = pixels_.get() + (static_cast<std::size_t>(y) * width_ + x) * 3;
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f};
  }
  // How many pixels of the box [x0, x1) x [y0, y1) pass the test.
  int Count(int x0, int y0, int x1, int y1, const std::function<bool(Rgb)>& test) const {
    int count = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) count += test(At(x, y)) ? 1 : 0;
    return count;
  }

private:
  struct Free {
    void operator()(unsigned char* p) const { stbi_image_free(p); }
  };
  std::unique_ptr<unsigned char, Free> pixels_;
  int width_ = 0;
  int height_ = 0;
};

bool Near(Rgb c, Rgb expected, float tolerance = 0.08f) {
  return std::abs(c.r - expected.r) < tolerance && std::abs(c.g - expected.g) < tolerance &&
         std::abs(c.b - expected.b) < tolerance;
}

class WindowScreenshotTest : public e2e::RunDirTest {
protected:
  // A fresh game in a window on its own display (1280 x 720 unless given), photographed after `seconds`.
  Screenshot Photograph(double seconds, const std::string& extra = "", int width = 1280, int height = 720) {
    e2e::XvfbDisplay display(width, height);
    EXPECT_FALSE(display.failed()) << "Xvfb did not start";
    if (display.failed()) return Screenshot("");
    const std::string png = (dir_ / "shot.png").string();
    // Software GL, no sound card: what a CI machine has. The X and GL libraries keep allocations
    // to the end of the process, which a leak check would report as ours.
    const e2e::RunResult run = e2e::RunSweepday(
        "--size " + std::to_string(width) + "x" + std::to_string(height) + " --data-dir " + Data() + " --screenshot " +
            png + " --after " + std::to_string(seconds) + " " + extra,
        true,
        "DISPLAY=" + display.display() + " SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1 ASAN_OPTIONS=detect_leaks=0");
    EXPECT_EQ(run.exitCode, 0) << run.out;
    Screenshot shot(png);
    EXPECT_TRUE(shot.loaded()) << run.out;
    return shot;
  }
};

TEST_F(WindowScreenshotTest, BootScreenShowsTheTitleAndTheLoadingBar) {
  ASSERT_TRUE(e2e::XvfbDisplay::Installed()) << "Xvfb is not installed (apt-get install xvfb)";
  // The map loads within a few frames, so the boot screen is photographed at its first frame.
  const Screenshot shot = Photograph(0.0);
  ASSERT_TRUE(shot.loaded());
  ASSERT_EQ(shot.width(), 1280);
  ASSERT_EQ(shot.height(), 720);

  const Rgb background{0.16f, 0.5f, 0.62f};
  EXPECT_TRUE(Near(shot.At(20, 20), background));
  EXPECT_TRUE(Near(shot.At(1260, 700), background));
  // The bar's dark frame, 600 wide and centred 120 below the middle, still empty.
  const Rgb frame{0.08f, 0.2f, 0.28f};
  EXPECT_TRUE(Near(shot.At(640, 480), frame));
  EXPECT_TRUE(Near(shot.At(920, 480), frame));
  // The title is white text just above the middle, under the cleaner's orange badge.
  const int white = shot.Count(340, 290, 940, 400, [](Rgb c) { return c.r > 0.9f && c.g > 0.9f && c.b > 0.9f; });
  EXPECT_GT(white, 1500);
  const int orange = shot.Count(520, 50, 760, 290, [](Rgb c) { return Near(c, {1.0f, 0.54f, 0.24f}, 0.12f); });
  EXPECT_GT(orange, 4000);
}

TEST_F(WindowScreenshotTest, ScriptedGameSceneShowsTheHudAndThePlayerInTheMiddle) {
  ASSERT_TRUE(e2e::XvfbDisplay::Installed()) << "Xvfb is not installed (apt-get install xvfb)";
  // The script keeps the game open past the screenshot, which ends the run.
  const Screenshot shot = Photograph(6.0, "--script " + WriteScript("wait 30\n"));
  ASSERT_TRUE(shot.loaded());

  // Not a blank frame: the lit ground and its shading give many colours.
  const int sky = shot.Count(0, 0, 1280, 720, [](Rgb c) { return Near(c, {0.56f, 0.76f, 0.9f}, 0.02f); });
  EXPECT_LT(sky, 1280 * 720 / 2);
  // The money counter's gold coin at the top-left, on its dark panel.
  EXPECT_GT(shot.Count(40, 26, 92, 78, [](Rgb c) { return c.r > 0.75f && c.g > 0.55f && c.r - c.b > 0.35f; }), 800);
  EXPECT_TRUE(Near(shot.At(220, 30), {0.1f, 0.24f, 0.34f}, 0.1f));
  // The day label: white text at the top centre.
  EXPECT_GT(shot.Count(540, 20, 740, 80, [](Rgb c) { return c.r > 0.9f && c.g > 0.9f && c.b > 0.9f; }), 200);
  // The cleaner's orange body, framed in the middle of the screen.
  const int orange =
      shot.Count(560, 260, 720, 460, [](Rgb c) { return c.r > 0.45f && c.r - c.b > 0.3f && c.r > c.g + 0.12f; });
  EXPECT_GT(orange, 400);
}

// Every map on a phone held upright at the start of its day, and on a desktop after a walk to
// the far fence, where the view reaches past the map: a real picture, with the cleaner in the
// middle of it, no prop in front of him, and no part of the frame left at the clear colour.
struct MapShot {
  int map;
  int width, height;
  const char* script;
  double seconds;
};

class MapScreenshotTest : public WindowScreenshotTest, public ::testing::WithParamInterface<MapShot> {};

TEST_P(MapScreenshotTest, ShowsTheMapAndTheWorldAroundItWithTheCleanerInView) {
  ASSERT_TRUE(e2e::XvfbDisplay::Installed()) << "Xvfb is not installed (apt-get install xvfb)";
  const MapShot& c = GetParam();
  platform::SqlitePrefs::Open(platform::SaveFilePath(Data()))->Write(keys::daytotal, c.map);
  const Screenshot shot = Photograph(c.seconds, "--script " + WriteScript(c.script), c.width, c.height);
  ASSERT_TRUE(shot.loaded());
  ASSERT_EQ(shot.width(), c.width);

  // Not blank: the ground, its shading and the things on it give many colours.
  std::set<int> colours;
  for (int y = 0; y < c.height; y += 8)
    for (int x = 0; x < c.width; x += 8) {
      const Rgb p = shot.At(x, y);
      colours.insert(static_cast<int>(p.r * 15) * 256 + static_cast<int>(p.g * 15) * 16 + static_cast<int>(p.b * 15));
    }
  EXPECT_GT(colours.size(), 30u);
  // The renderer clears to the sky's horizon colour; wherever it shows, the world has a hole.
  const int clear = shot.Count(0, 0, c.width, c.height, [](Rgb p) { return Near(p, {0.91f, 0.965f, 1.0f}, 0.02f); });
  EXPECT_EQ(clear, 0);
  // The cleaner's orange body, framed in the middle of the screen.
  const int x0 = c.width / 2 - 80, y0 = c.height / 2 - 100;
  const int orange = shot.Count(x0, y0, x0 + 160, y0 + 200,
                                [](Rgb p) { return p.r > 0.45f && p.r - p.b > 0.3f && p.r > p.g + 0.12f; });
  EXPECT_GT(orange, c.width > c.height ? 400 : 150);
}

std::vector<MapShot> MapShots() {
  std::vector<MapShot> shots;
  for (int map = 0; map < 10; ++map) {
    shots.push_back({map, 390, 844, "wait 30\n", 6.0});
    shots.push_back({map, 1280, 720, "wait 4\nstick 0.35 1 6\nwait 30\n", 10.5});
  }
  return shots;
}

INSTANTIATE_TEST_SUITE_P(Maps, MapScreenshotTest, ::testing::ValuesIn(MapShots()), [](const auto& info) {
  return "Map" + std::to_string(info.param.map) + "At" + std::to_string(info.param.width) + "x" +
         std::to_string(info.param.height);
});

TEST(WindowWithoutDisplayTest, SaysSoClearly) {
  const e2e::RunResult run =
      e2e::RunSweepday("--size 320x200", true, "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.out.find("cannot open a window"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("--headless"), std::string::npos) << run.out;
}

}  // namespace
