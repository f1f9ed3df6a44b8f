// A healthy save holding values the game never writes: each is brought into range where it
// is read, named in the log, and the game starts on a real map and plays on.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <variant>

#include "app/state/game_state.h"
#include "cleaning/BushManeger.h"
#include "cleaning/Pump.h"
#include "flow/AssetManeger.h"
#include "flow/GameManager.h"
#include "platform/joystick.h"
#include "platform/prefs_store.h"
#include "saved/SavedKeys.h"
#include "tests/flow/booted_game.h"

namespace {

// Every ordered comparison with NaN is false, so a check for below the minimum or above the
// maximum lets it through. The cases expect it to be replaced by 0.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// Unlike NaN, infinity compares as too large and is expected to end at the top of the range: 1 for
// boostArea, and 3.40282e+38, the largest finite float, for mass.
constexpr float kInf = std::numeric_limits<float>::infinity();

// One value put into the save, the log line it should cause and one field of the game's state that
// shows what was used instead.
struct BadValue {
  const char* name;
  const char* key;
  // The held type decides between SetInt and SetFloat, so a case has to be written in the type its
  // key is stored as: -40.0f for mass, -500 for money.
  std::variant<int, float> stored;
  std::string logged;  // the whole log line; none for a value at the edge of its range
  // For example, "/models/pump" leads to the pump entry inside models. Where a value has no field
  // of its own, a case looks at something that depends on it, as the infinite mass does with
  // "/full".
  std::string field;   // in the state line, as a JSON pointer
  // Held as JSON because the fields differ in type: a number for money, true or false for "/full",
  // text for the day. The day shown is the saved one plus one, so -2 is read as 0 and shows "DAY
  // 1", while INT_MAX shows "DAY 2147483648", a sum too large for an int.
  nlohmann::json seen;
};

class SavedValuesTest : public ::testing::TestWithParam<BadValue> {};

TEST_P(SavedValuesTest, IsBroughtIntoRangeAndTheGamePlays) {
  const BadValue& c = GetParam();
  // The callback puts the bad value in the store, so that it is there before the game is run to
  // its day.
  testing_support::BootedGame game([&] {
    // get_if gives null for the type not held, so exactly one of these two lines stores the value.
    if (const int* i = std::get_if<int>(&c.stored)) platform::PrefsStore::SetInt(c.key, *i);
    if (const float* f = std::get_if<float>(&c.stored)) platform::PrefsStore::SetFloat(c.key, *f);
  });
  ASSERT_TRUE(game.RunUntilGameDay());
  // The map's bookkeepers check their counts once the map's objects have all started.
  game.h.RunFor(0.1);
  platform::World& world = game.h.world();
  // A value at the edge of its range is legal and must be kept without remark, so here no line of
  // the log may mention a saved value at all. Otherwise the exact line is looked for and the rest
  // of the log is left alone.
  if (c.logged.empty()) {
    for (const std::string& line : platform::Log::Lines())
      EXPECT_EQ(line.find("Saved value"), std::string::npos) << line;
  } else {
    EXPECT_TRUE(game.h.Logged(c.logged)) << c.logged;
  }
  // Checked before the play below changes money and the other counts. at() throws when the path
  // does not exist, so a misspelt field fails the test instead of comparing with null.
  EXPECT_EQ(app::GameState(world).at(nlohmann::json::json_pointer(c.field)), c.seen);

  ASSERT_TRUE(GameManager::Maneger->day);
  // Searching backwards from position 0 can match only at the very start, so 0 means the name
  // begins with "Map".
  EXPECT_EQ(GameManager::Maneger->day->name.rfind("Map", 0), 0u);
  ASSERT_TRUE(Pump::PumpManeger);
  // Taken before the joystick moves, as the starting point for the player's x.
  const nlohmann::json before = app::GameState(world);
  // Held to the right for one second and then let go, so x has to grow.
  world.joystick().SetAxes(1, 0);
  game.h.RunFor(1);
  world.joystick().SetAxes(0, 0);
  // Some cases start with money or screws already at INT_MAX, where adding more must not run past
  // the limit.
  AssetManeger::Maneger->AddMoney(100);
  AssetManeger::Maneger->AddScrew();
  BushManeger::Maneger->CleanBush(12, 0);
  Pump::PumpManeger->AddMass(12, 0);
  game.h.RunFor(1);

  const nlohmann::json after = app::GameState(world);
  const float x = after["player"]["x"].get<float>();
  // Needed beside the comparison below, which an infinite x would pass.
  EXPECT_TRUE(std::isfinite(x));
  EXPECT_GT(x, before["player"]["x"].get<float>());
  // Holds from either end: an empty wallet plus 100 gives 100, and a full one must stay large,
  // where a sum wrapped past INT_MAX would be negative.
  EXPECT_GE(after["money"].get<int>(), 100);
}

// Each case runs as a test of its own, with name as the last part of the test's name, so names
// must be unique and use only letters, digits and underscores. Most expected values are the
// nearest end of the range: 5 in 0..4 gives 4, and -1 gives 0. The cleaned count is instead held
// to another record, so INT_MAX against 0 recorded bushes gives 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, SavedValuesTest,
    ::testing::Values(
        // Model numbers and the map.
        BadValue{"pumpModelPastTheLast", keys::pumpIndex, 5,
                 "Saved value pumpIndex = 5 is outside 0..4; the game uses 4", "/models/pump", 4},
        BadValue{"pumpModelNegative", keys::pumpIndex, -1,
                 "Saved value pumpIndex = -1 is outside 0..4; the game uses 0", "/models/pump", 0},
        BadValue{"pumpModelAtTheIntLimit", keys::pumpIndex, INT_MAX,
                 "Saved value pumpIndex = 2147483647 is outside 0..4; the game uses 4", "/models/pump", 4},
        BadValue{"vacuumModelPastTheLast", keys::vacuumIndex, 5,
                 "Saved value vacuumIndex = 5 is outside 0..4; the game uses 4", "/models/vacuum", 4},
        BadValue{"vacuumModelAtTheIntFloor", keys::vacuumIndex, INT_MIN,
                 "Saved value vacuumIndex = -2147483648 is outside 0..4; the game uses 0", "/models/vacuum", 0},
        BadValue{"mapPastTheLast", keys::daytotal, 10, "Saved value daytotal = 10 is outside 0..9; the game uses 9",
                 "/map", 9},
        BadValue{"mapNegative", keys::daytotal, -1, "Saved value daytotal = -1 is outside 0..9; the game uses 0",
                 "/map", 0},
        // Levels: the capacity is summed level by level, so a huge one never finished.
        BadValue{"capacityLevelAtTheIntLimit", keys::garbageCapacityLv, INT_MAX,
                 "Saved value garbageCapacityLv = 2147483647 is outside 0..10000; the game uses 10000",
                 "/levels/capacity", 10000},
        BadValue{"powerLevelNegative", keys::pumpLv, -3, "Saved value pumpLv = -3 is outside 0..10000; the game uses 0",
                 "/levels/power", 0},
        BadValue{"rangeLevelPastTheLast", keys::vacuumLv, 10001,
                 "Saved value vacuumLv = 10001 is outside 0..10000; the game uses 10000", "/levels/range", 10000},
        // Counts: the bag stack, the pump's bush count, the day, the wallet, the cleaned bushes.
        BadValue{"bagsAtTheIntLimit", keys::totalbag, INT_MAX,
                 "Saved value totalbag = 2147483647 is outside 0..1000; the game uses 1000", "/pump/bags", 1000},
        BadValue{"bagsNegative", keys::totalbag, -5, "Saved value totalbag = -5 is outside 0..1000; the game uses 0",
                 "/pump/bags", 0},
        BadValue{"bushCountAtTheIntLimit", keys::bushindex, INT_MAX,
                 "Saved value bushindex = 2147483647 is outside 0..50; the game uses 50", "/pump/bushindex", 50},
        BadValue{"dayAtTheIntLimit", keys::daytotaltxt, INT_MAX, "", "/day", "DAY 2147483648"},
        BadValue{"dayNegative", keys::daytotaltxt, -2,
                 "Saved value daytotaltxt = -2 is outside 0..2147483647; the game uses 0", "/day", "DAY 1"},
        BadValue{"moneyAtTheIntLimit", keys::money, INT_MAX, "", "/money", INT_MAX},
        BadValue{"moneyNegative", keys::money, -500,
                 "Saved value money = -500 is outside 0..2147483647; the game uses 0", "/money", 0},
        BadValue{"screwsAtTheIntLimit", keys::screw, INT_MAX, "", "/screws", INT_MAX},
        BadValue{"coinMoneyAtTheIntLimit", keys::moneyhadtake, INT_MAX, "", "/moneyhadtake", INT_MAX},
        // The cleaned count follows the record of cleaned bushes, here empty.
        BadValue{"cleanedAtTheIntLimit", keys::totalbushhadclean, INT_MAX,
                 "Saved value totalbushhadclean = 2147483647 does not match the 0 bushes of this map in bushhadclean; "
                 "the game counts 0",
                 "/bushes/cleaned", 0},
        BadValue{"totalMassAtTheIntLimit", keys::totalmassbush, INT_MAX, "", "/money", 0},
        // Floats that are not numbers, infinite or negative.
        BadValue{"massNotANumber", keys::mass, kNaN,
                 "Saved value mass = nan is outside 0..3.40282e+38; the game uses 0", "/pump/mass", 0.0},
        BadValue{"massNegative", keys::mass, -40.0f,
                 "Saved value mass = -40 is outside 0..3.40282e+38; the game uses 0", "/pump/mass", 0.0},
        BadValue{"massInfinite", keys::mass, kInf,
                 "Saved value mass = inf is outside 0..3.40282e+38; the game uses 3.40282e+38", "/full", true},
        BadValue{"capacityBoostNotANumber", keys::boostGC, kNaN,
                 "Saved value boostGC = nan is outside 0..80; the game uses 0", "/full", false},
        BadValue{"areaBoostInfinite", keys::boostArea, kInf,
                 "Saved value boostArea = inf is outside 0..1; the game uses 1", "/scene", "GameDay"},
        BadValue{"budgetNotANumber", keys::moneycanspawn, kNaN,
                 "Saved value moneycanspawn = nan is outside 0..3.40282e+38; the game uses 0", "/budget/moneycanspawn",
                 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
