/*
 * Checks how upgrade steps show on worn equipment: one lit mark per step on the pump and vacuum
 * models, and a tank that grows with its capacity level. The parameterized test takes the step
 * count from the loaded game data, builds every model of a line and counts the active marks after
 * each change. The scale test needs no scene and calls the formula directly.
 */
#include "presentation/EquipmentSteps.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <tuple>

#include "content/models/equipment_models.h"
#include "content/readers/game_data.h"
#include "tests/support/harness.h"

namespace {

using platform::GameObject;

// Counts the active children of "Steps" under the named part. The model must have both objects, as
// the lookups are used unchecked.
int LitSteps(const GameObject& model, const char* part) {
  const platform::Transform* steps = model.transform.Find(part)->Find("Steps");
  int lit = 0;
  for (std::size_t i = 0; i < steps->childCount(); ++i) lit += steps->GetChild(i).gameObject.activeSelf() ? 1 : 0;
  return lit;
}

struct Line {
  const char* name;
  std::function<platform::Template(int, const content::EquipmentData&, int)> model;
  const char* part;
  int bar;  // index into the upgrade bars
};

class EquipmentStepsTest : public ::testing::TestWithParam<Line> {};

// Every step of a tier but the last (which brings the next model) shows as one more mark, on
// every model of the line: no two steps look alike.
TEST_P(EquipmentStepsTest, EveryStepOfEveryTierShowsOneMoreMark) {
  testing_support::Harness h;
  const content::GameData data = content::LoadGameData();
  const int steps = data.game.upgradeBars[static_cast<std::size_t>(GetParam().bar)];
  std::set<std::tuple<int, int>> looks;
  for (int model = 0; model < content::kModelCount; ++model) {
    GameObject& worn = platform::Instantiate(GetParam().model(model, data.equipment, steps));
    EXPECT_EQ(LitSteps(worn, GetParam().part), 0) << "a fresh model shows no steps";
    for (int step = 0; step < steps; ++step) {
      EquipmentSteps::ShowSteps(worn, GetParam().part, step);
      EXPECT_EQ(LitSteps(worn, GetParam().part), step) << "model " << model;
      // The pair holds the model too, so equal counts on different models stay distinct and the
      // set must reach models times steps.
      looks.insert({model, LitSteps(worn, GetParam().part)});
    }
  }
  EXPECT_EQ(looks.size(), static_cast<std::size_t>(content::kModelCount * steps));
}

INSTANTIATE_TEST_SUITE_P(Lines, EquipmentStepsTest,
                         ::testing::Values(Line{"Pump", content::PumpModel, "Body", 0},
                                           Line{"Vacuum", content::VacuumModel, "Nozzle", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each level must add more than 0.001, yet the scale stays below 1.31 even at level 1 << 30, so
// growth has to level off. A negative level gives exactly 1.
TEST(EquipmentStepsScaleTest, EveryCapacityLevelMakesTheTankBiggerButNeverHuge) {
  float below = 0;
  for (int level = 0; level <= 20; ++level) {
    const float scale = EquipmentSteps::TankScale(level);
    EXPECT_GT(scale, below + 1e-3f) << "level " << level;
    EXPECT_LT(scale, 1.31f);
    below = scale;
  }
  EXPECT_EQ(EquipmentSteps::TankScale(-5), 1.0f);
  EXPECT_LT(EquipmentSteps::TankScale(1 << 30), 1.31f);
}

}  // namespace
