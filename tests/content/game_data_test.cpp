/*
 * Checks that the shipped content loads and keeps its layout rules, and that broken content is
 * refused with a message naming the file and the field. The broken cases start from a small valid
 * JSON text, swap one piece of it, read the result and compare the error's text in full. ErrorOf
 * turns the thrown ContentError into that text, so an accepted file shows up as an empty string.
 */
#include "content/readers/game_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/readers/content_file.h"

namespace {

using content::ContentError;
using content::ContentFile;

// Defines the single kind "leaves", which the bushes and groups in Map refer to by name; renaming
// it here makes the good map fail as well.
const char* kBushes = R"({
  "colliderRadius": 0.45, "darkColor": [0.1, 0.1, 0.1],
  "kinds": { "leaves": { "level": 0, "mass": 2, "shape": "sphere", "size": [1, 1, 1], "color": [0, 1, 0] } }
})";

// A valid one-stage map; each case below breaks one thing in it.
std::string Map(const std::string& replace = "", const std::string& with = "") {
  std::string map = R"({
    "size": 30, "groundColor": [0.6, 0.8, 0.5], "density": 1,
    "bushes": [ {"kind": "leaves", "position": [1, 0, 2]} ],
    "groups": [ {"kind": "leaves", "center": [0, 0, 0], "count": 2.5} ],
    "cart": { "zone": [-8, 0, -5], "path": [[-10, 0, -5], [-10, 0, -9]], "dump": [-4, 0, -13] },
    "moneySpawner": [-10, 0, -1],
    "upgradeZone": [-5, 0, 0], "boostZone": [0, 0, -5],
    "screws": [ {"id": 4, "position": [3, 0, 2]}, {"id": 7, "position": [-5, 0, 6]} ],
    "client": { "position": [4, 0, 5], "facing": 200 },
    "day": { "ischangeScene": false, "state": 0, "changeCam": "up" }
  })";
  // Only the first occurrence is swapped. If the text to replace is not in the map, find gives
  // npos and std::string::replace throws std::out_of_range, so a stale case fails instead of
  // testing the unbroken map.
  if (!replace.empty()) map.replace(map.find(replace), replace.size(), with);
  return map;
}

content::BushData Bushes(const std::string& text = kBushes) {
  return content::ReadBushes(ContentFile::Parse("bushes.json", text));
}

// The file name is only the label that error messages begin with; the content comes from text.
// Bush kinds are read first because the map's kinds are checked against them.
content::MapData ReadMap(const std::string& text) {
  return content::ReadMap(ContentFile::Parse("maps/map3.json", text), Bushes(), 1);
}

// The message of the content error that read raises, or "" when it raises none.
template <class Read>
std::string ErrorOf(Read&& read) {
  // Only ContentError is turned into text; an exception of another type leaves this function and
  // fails the test.
  try {
    read();
  } catch (const ContentError& error) {
    return error.what();
  }
  return "";
}

TEST(GameDataTest, TheShippedContentLoads) {
  const content::GameData data = content::LoadGameData();
  EXPECT_EQ(data.maps.size(), static_cast<std::size_t>(content::kMapCount));
  EXPECT_FALSE(data.game.stages.empty());
  // The cycle after map 0 runs through 1 to 9: both changes of day must come up in it.
  int interludes = 0;
  for (int i = 1; i < content::kMapCount; ++i) interludes += data.maps[i].day.ischangeScene ? 1 : 0;
  EXPECT_GT(interludes, 0);
  // The loop visits kMapCount - 1 maps, so a sum equal to that would mean no map in the cycle goes
  // without the scene change.
  EXPECT_LT(interludes, content::kMapCount - 1);
}

// A player finds the pads free to walk onto: no garbage on them, not on the cart's pad, apart
// from each other and inside the fence.
TEST(GameDataTest, EveryMapsUpgradeAndBoostPadsStandClear) {
  const content::GameData data = content::LoadGameData();
  // 1.42 is the square root of 2 rounded up, giving a reach of 2.13 where the true corner lies at
  // about 2.12.
  constexpr float kPadReach = 1.5f * 1.42f;  // half the 3 x 3 pad, corner included
  auto flat = [](const platform::Vec3& a, const platform::Vec3& b) {
    return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
  };
  for (std::size_t m = 0; m < data.maps.size(); ++m) {
    const content::MapData& map = data.maps[m];
    for (const platform::Vec3& pad : {map.upgradeZone, map.boostZone}) {
      SCOPED_TRACE("map " + std::to_string(m) + " pad at " + std::to_string(pad.x) + ", " + std::to_string(pad.z));
      for (const auto& bush : map.bushes) EXPECT_GT(flat(pad, bush.position), kPadReach + 0.5f);
      for (const auto& group : map.groups) {
        // At this density the group's bushes need an area of count / density; the root of that
        // area over pi is the radius of a circle holding them, widened by 1.42 as for a pad's
        // corner. With a count of 8 and a density of 1 the radius is about 1.60 and the spread
        // 2.27, so the pad's centre must be more than 4.40 away.
        const float spread = std::sqrt(group.count / (static_cast<float>(map.density) * 3.1415927f)) * 1.42f;
        EXPECT_GT(flat(pad, group.center), kPadReach + spread);
      }
      EXPECT_GT(flat(pad, map.cart.zone), 2 * kPadReach);
      // The fence is square to the axes, so half the pad's side is enough here without the corner:
      // on a map of size 104 both coordinates must stay below 50.5.
      EXPECT_LT(std::max(std::fabs(pad.x), std::fabs(pad.z)) + 1.5f, map.size / 2);
    }
    EXPECT_GT(flat(map.upgradeZone, map.boostZone), 2 * kPadReach);
  }
}

TEST(GameDataTest, AGoodMapReadsItsFields) {
  const content::MapData map = ReadMap(Map());
  EXPECT_FLOAT_EQ(map.size, 30);
  ASSERT_EQ(map.groups.size(), 1u);
  // A group's count may be fractional and must come through unrounded.
  EXPECT_FLOAT_EQ(map.groups[0].count, 2.5f);
  EXPECT_EQ(map.cart.path.size(), 2u);
  // The map text has no such entry, and its absence must read as an empty optional rather than an
  // error.
  EXPECT_FALSE(map.dustBox.has_value());
  EXPECT_EQ(map.day.changeCam, camerafix::select::up);
  ASSERT_EQ(map.screws.size(), 2u);
  EXPECT_EQ(map.screws[1].id, 7);
  EXPECT_FLOAT_EQ(map.client.facing, 200);
}

struct BrokenMap {
  const char* name;
  std::string replace;
  std::string with;
  // The whole text of the error, compared for equality, so rewording a message in the reader means
  // changing the cases too.
  std::string message;
};

class GameDataBrokenMapTest : public ::testing::TestWithParam<BrokenMap> {};

TEST_P(GameDataBrokenMapTest, NamesTheFileAndTheField) {
  const BrokenMap& c = GetParam();
  EXPECT_EQ(ErrorOf([&] { ReadMap(Map(c.replace, c.with)); }), c.message);
}

// Each replacement leaves valid JSON, so the error comes from the field checks and not from the
// parser; that is why missingField removes the comma along with the value. List positions in the
// messages count from 0. The fence cases rest on the size of 30: half is 15, and the limit of 14
// keeps a margin of 1, so 14.5 is refused although it is short of the fence itself. The props
// cases add a list that the good map does without.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameDataBrokenMapTest,
    ::testing::Values(
        BrokenMap{"missingField", "\"size\": 30,", "", "maps/map3.json: size: missing"},
        BrokenMap{"wrongType", "\"density\": 1", "\"density\": \"one\"",
                  "maps/map3.json: density: expected a whole number"},
        BrokenMap{"notPositive", "\"density\": 1", "\"density\": 0", "maps/map3.json: density: must be positive"},
        BrokenMap{"unknownKind", "{\"kind\": \"leaves\", \"position\"", "{\"kind\": \"gravel\", \"position\"",
                  "maps/map3.json: bushes[0].kind: unknown bush kind 'gravel'"},
        BrokenMap{"shortVector", "\"center\": [0, 0, 0]", "\"center\": [0, 0]",
                  "maps/map3.json: groups[0].center: expected [x, y, z]"},
        BrokenMap{"oneWaypoint", "[[-10, 0, -5], [-10, 0, -9]]", "[[-10, 0, -5]]",
                  "maps/map3.json: cart.path: expected at least two waypoints, home first"},
        BrokenMap{"noSuchStage", "\"state\": 0", "\"state\": 4", "maps/map3.json: day.state: no interlude stage 4"},
        BrokenMap{"noScrews", "{\"id\": 4, \"position\": [3, 0, 2]}, {\"id\": 7, \"position\": [-5, 0, 6]}", "",
                  "maps/map3.json: screws: expected at least one screw"},
        BrokenMap{"screwIdTwice", "\"id\": 7", "\"id\": 4", "maps/map3.json: screws[1].id: screw id 4 is used twice"},
        BrokenMap{"screwBeyondFence", "[-5, 0, 6]", "[-5, 0, 14.5]",
                  "maps/map3.json: screws[1].position: must lie inside the fence: x and z within 14 of the centre"},
        BrokenMap{"clientBeyondFence", "[4, 0, 5]", "[-40, 0, 5]",
                  "maps/map3.json: client.position: must lie inside the fence: x and z within 14 of the centre"},
        BrokenMap{"badDirection", "\"changeCam\": \"up\"", "\"changeCam\": \"sideways\"",
                  "maps/map3.json: day.changeCam: expected none, up, left or right"},
        BrokenMap{"unknownProp", "\"density\": 1",
                  "\"density\": 1, \"props\": [{\"kind\": \"castle\", \"position\": [1, 0, 1]}]",
                  "maps/map3.json: props[0].kind: unknown prop kind 'castle'"},
        BrokenMap{"propBeyondFence", "\"density\": 1",
                  "\"density\": 1, \"props\": [{\"kind\": \"tree\", \"position\": [1, 0, 20]}]",
                  "maps/map3.json: props[0].position: must lie inside the fence: x and z within 14 of the centre"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GameDataTest, InvalidJsonAndMissingFilesAreNamed) {
  const std::string notJson = ErrorOf([] { ReadMap(Map("\"size\": 30,", "\"size\": 30,,")); });
  // rfind with position 0 tests for a prefix; the parser's own wording after the bracket is left
  // open.
  EXPECT_EQ(notJson.rfind("maps/map3.json: not valid JSON (", 0), 0u) << notJson;
  EXPECT_EQ(ErrorOf([] { ContentFile::Load("maps/map42.json"); }), "maps/map42.json: no such content file");
}

TEST(GameDataTest, ABushKindWithAnUnknownShapeIsNamed) {
  std::string bushes = kBushes;
  // 8 is the length of "sphere" with its two quotes.
  bushes.replace(bushes.find("\"sphere\""), 8, "\"blob\"");
  EXPECT_EQ(ErrorOf([&] { Bushes(bushes); }), "bushes.json: kinds.leaves.shape: unknown shape 'blob'");
}

struct BrokenServices {
  const char* name;
  std::string replace;
  std::string with;
  // Empty for a text that must be accepted.
  std::string message;
};

class GameDataBrokenServicesTest : public ::testing::TestWithParam<BrokenServices> {};

TEST_P(GameDataBrokenServicesTest, NamesTheFileAndTheField) {
  const BrokenServices& c = GetParam();
  std::string text = R"({ "ads": { "appKeyAndroid": "a1B2c3d4", "appKeyIOS": "0f9e8d7c" },
                          "attribution": { "appToken": "abc123xyz789" } })";
  if (!c.replace.empty()) text.replace(text.find(c.replace), c.replace.size(), c.with);
  // Parses again on each call and refers to text, which already holds the replacement by now.
  const auto read = [&] { return content::ReadServices(ContentFile::Parse("services.json", text)); };
  EXPECT_EQ(ErrorOf(read), c.message);
  // Only for the accepted case: elsewhere read would throw here, outside ErrorOf, and end the test
  // with an exception.
  if (c.message.empty()) {
    EXPECT_EQ(read().adsAppKeyAndroid, "a1B2c3d4");
    EXPECT_EQ(read().attributionToken, "abc123xyz789");
  }
}

// Each key case breaks one rule alone: "a1b2c3" is all hexadecimal but has 6 characters, while
// "0f9e8d7g" has 8 and fails on its last letter. missingKey renames the entry instead of cutting
// it, which keeps the JSON valid.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameDataBrokenServicesTest,
    ::testing::Values(BrokenServices{"good", "", "", ""},
                      BrokenServices{"shortKey", "\"a1B2c3d4\"", "\"a1b2c3\"",
                                     "services.json: ads.appKeyAndroid: expected 8 hexadecimal characters"},
                      BrokenServices{"notHex", "\"0f9e8d7c\"", "\"0f9e8d7g\"",
                                     "services.json: ads.appKeyIOS: expected 8 hexadecimal characters"},
                      BrokenServices{"missingKey", "\"appKeyIOS\": \"0f9e8d7c\"", "\"iosKey\": \"0f9e8d7c\"",
                                     "services.json: ads.appKeyIOS: missing"},
                      BrokenServices{"emptyToken", "\"abc123xyz789\"", "\"\"",
                                     "services.json: attribution.appToken: expected 1 to 64 letters or digits"},
                      BrokenServices{"tokenWithSpaces", "\"abc123xyz789\"", "\"abc 123\"",
                                     "services.json: attribution.appToken: expected 1 to 64 letters or digits"},
                      BrokenServices{"tokenNotText", "\"abc123xyz789\"", "12",
                                     "services.json: attribution.appToken: expected a text"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
