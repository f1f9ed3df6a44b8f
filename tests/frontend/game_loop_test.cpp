#include "app/frontend/game_loop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/memory_prefs.h"

namespace {

// The frame at whose end the game scene is built would show it before its first frame has put
// the panels away and the camera behind the cleaner: it is the one frame not drawn.
TEST(GameLoopTest, TheFrameThatBuildsASceneIsNotDrawn) {
  app::GameLoop loop({}, std::make_unique<platform::MemoryPrefs>());
  std::string error;
  ASSERT_TRUE(loop.Start(error)) << error;
  std::vector<std::string> undrawn;
  bool inGame = false;
  for (int frame = 0; frame < 600 && !inGame; ++frame) {
    ASSERT_TRUE(loop.Frame(1.0 / 60.0));
    inGame = loop.session().world().activeScene().name == "GameDay";
    if (!loop.drewLastFrame()) undrawn.push_back(loop.session().world().activeScene().name);
  }
  ASSERT_TRUE(inGame);
  ASSERT_TRUE(loop.Frame(1.0 / 60.0));
  EXPECT_TRUE(loop.drewLastFrame());
  EXPECT_EQ(undrawn, std::vector<std::string>{"GameDay"});
  loop.Shutdown();
}

}  // namespace
