#include "app/state/game_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include "app/autoplay/autoplay.h"
#include "app/script/script_runner.h"
#include "app/script/stream_lines.h"
#include "app/session/game_session.h"
#include "engine/memory_prefs.h"
#include "tests/app/state_line_reference.h"

namespace {

// The fields each part stands for.
const std::pair<app::StatePart, const char*> kParts[] = {
    {app::StatePart::Pump, "pump"},         {app::StatePart::Budget, "budget"},     {app::StatePart::Camera, "camera"},
    {app::StatePart::Gauges, "gauges"},     {app::StatePart::Offer, "offer"},       {app::StatePart::Vacuum, "vacuum"},
    {app::StatePart::Tutorial, "tutorial"}, {app::StatePart::Settings, "settings"}, {app::StatePart::Guide, "guide"},
};

// The autopilot plays a fresh save through the boot, two days, their panels and dialogs and the
// next-day scene; at every line it asks for, one reader kept across all of it (its scene lookups
// kept between lines) must print and read what the earlier builder made from a fresh walk.
TEST(StateReaderTest, PrintsAndReadsWhatTheEarlierBuilderMadeThroughTwoDaysOfPlay) {
  app::GameSession session({"", 1, 1280, 720, true}, std::make_unique<platform::MemoryPrefs>());
  std::ostringstream days, errors, printed;
  app::Autoplay autoplay(session, 2, days, errors);
  app::StateReader reader;
  int moments = 0;
  app::ScriptRunner runner(
      [&]() -> std::optional<std::string> {
        platform::World& world = session.world();
        const nlohmann::json expected = reference_state::ReferenceGameState(world);
        EXPECT_EQ(reader.Line(world), expected.dump()) << "at frame " << world.frameCount();
        EXPECT_EQ(reader.Read(world), expected);
        if (moments++ % 40 == 0) {
          for (const auto& [part, field] : kParts) {
            nlohmann::json without = expected;
            without.erase(field);
            EXPECT_EQ(reader.Read(world, app::StateParts::All().Without(part)), without) << field;
          }
        }
        return autoplay.NextLine();
      },
      "autoplay", app::LinesTo(printed), app::LinesTo(errors));
  std::string error;
  ASSERT_TRUE(session.Start(error)) << error;
  while (!runner.finished() && !session.world().quitRequested && !testing::Test::HasFailure()) {
    runner.BeforeFrame(session);
    session.Frame(1.0 / 60.0);
  }
  session.Close();
  EXPECT_FALSE(autoplay.stuck()) << errors.str();
  const std::string report = days.str();
  EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 2) << report;
  EXPECT_GT(moments, 100);
}

}  // namespace
