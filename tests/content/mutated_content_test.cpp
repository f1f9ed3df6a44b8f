// The shipped content with one value changed at a time: each change must be refused with
// an error that names the file and the field, never accepted, truncated or left to crash.
#include <gtest/gtest.h>

#include <string>

#include "content/readers/content_file.h"
#include "content/readers/embedded_files.h"
#include "content/readers/game_data.h"

namespace {

// One edit to one shipped file and the error it must cause. The cases quote the shipped text
// literally, spacing included, so changing a quoted value in the content means updating its case
// here.
struct Mutation {
  const char* name;
  // The file's key among the embedded files; at() throws if there is no such key.
  const char* file;
  std::string replace;  // the first occurrence in the shipped file
  std::string with;
  // The complete error text. A refused value appears as the reader prints it, not as the file
  // spells it: 1e30 comes back as 1e+30.
  std::string message;
};

class ContentMutatedTest : public ::testing::TestWithParam<Mutation> {};

TEST_P(ContentMutatedTest, IsRefusedNamingTheFileAndField) {
  const Mutation& m = GetParam();
  // A local set of files for this case, so that the edit does not carry over into the next one.
  content::ContentFile::Files files = content::EmbeddedFiles();
  std::string text(files.at(m.file));
  // This is a plain text search that knows nothing of JSON: "count": 8 would also match the start
  // of "count": 85, and an earlier match in the file would move the edit to another field than the
  // message names.
  const auto at = text.find(m.replace);
  // Must stop the test here, since replacing at npos would throw std::out_of_range and hide which
  // text had gone stale.
  ASSERT_NE(at, std::string::npos) << m.replace << " is not in " << m.file;
  text.replace(at, m.replace.size(), m.with);
  files[m.file] = text;
  try {
    // Loads the whole content rather than the edited file alone, so the other files must be valid
    // for the expected error to be the one that surfaces.
    content::LoadGameData(files);
    // Reached only when the load returned normally, which means the changed value got through.
    ADD_FAILURE() << "accepted";
  } catch (const content::ContentError& error) {
    // Only ContentError counts as a refusal. Any other exception, such as one from a number
    // conversion, passes this handler and fails the test.
    EXPECT_EQ(error.what(), m.message);
  }
}

// The numeric cases sit just past what each type holds. 1e39 fits a double but not a float, whose
// limit is about 3.4e38. 4294967296 is 2 to the power 32: cut to 32 bits it would become 0, the
// very value it replaces, and go unnoticed. Range cases often use the nearest whole number
// outside, such as 0 and 180 for a field of view from 1 to 179. In groupsTooManyTogether, 4990 is
// allowed for one group; it is the map's total that passes 5000, and the error names the group
// where that happens.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContentMutatedTest,
    ::testing::Values(
        // Numbers beyond a double, beyond a float and beyond an int.
        Mutation{"beyondDouble", "maps/map3.json", "\"size\": 104", "\"size\": 1E400",
                 "maps/map3.json: size: number out of range"},
        Mutation{"beyondDoubleInAList", "maps/map3.json", "\"center\": [12.4, 0, -9.9]",
                 "\"center\": [12.4, -1e999, 0]", "maps/map3.json: groups[0].center[1]: number out of range"},
        Mutation{"beyondDoubleInAnObjectInAList", "equipment.json", "\"reach\": 1.0", "\"reach\": 1E400",
                 "equipment.json: vacuums[0].reach: number out of range"},
        Mutation{"beyondFloat", "game.json", "\"distance\": 18", "\"distance\": 1e39",
                 "game.json: camera.distance: number out of range"},
        Mutation{"beyondInt", "maps/map3.json", "\"state\": 0", "\"state\": 4294967296",
                 "maps/map3.json: day.state: number out of range"},
        Mutation{"beyondIntNegative", "bushes.json", "\"mass\": 3", "\"mass\": -2147483649",
                 "bushes.json: kinds.leaves.mass: number out of range"},
        // Sizes, radii and masses.
        Mutation{"zeroMapSize", "maps/map3.json", "\"size\": 104", "\"size\": 0",
                 "maps/map3.json: size: must be above 0 and at most 2000, got 0"},
        Mutation{"negativeBushSize", "bushes.json", "[0.9, 0.45, 0.9]", "[0.9, -0.45, 0.9]",
                 "bushes.json: kinds.leaves.size[1]: must be above 0 and at most 100, got -0.45"},
        Mutation{"zeroColliderRadius", "bushes.json", "\"colliderRadius\": 0.45", "\"colliderRadius\": 0",
                 "bushes.json: colliderRadius: must be above 0 and at most 100, got 0"},
        Mutation{"negativePlayerRadius", "game.json", "\"radius\": 0.4", "\"radius\": -0.4",
                 "game.json: player.radius: must be above 0 and at most 100, got -0.4"},
        Mutation{"negativeMass", "bushes.json", "\"mass\": 3", "\"mass\": -2",
                 "bushes.json: kinds.leaves.mass: must be from 1 to 1000, got -2"},
        Mutation{"zeroMass", "bushes.json", "\"mass\": 3", "\"mass\": 0",
                 "bushes.json: kinds.leaves.mass: must be from 1 to 1000, got 0"},
        Mutation{"fractionalMass", "bushes.json", "\"mass\": 3", "\"mass\": 2.5",
                 "bushes.json: kinds.leaves.mass: expected a whole number"},
        Mutation{"negativeLevel", "bushes.json", "\"level\": 0", "\"level\": -1",
                 "bushes.json: kinds.leaves.level: must be from 0 to 100, got -1"},
        Mutation{"zeroBagSize", "equipment.json", "[0.6, 0.6, 0.6]", "[0.6, 0, 0.6]",
                 "equipment.json: bag.size[1]: must be above 0 and at most 100, got 0"},
        // The camera, the player and the interlude.
        Mutation{"noFieldOfView", "game.json", "\"fieldOfView\": 40", "\"fieldOfView\": 0",
                 "game.json: camera.fieldOfView: must be from 1 to 179, got 0"},
        Mutation{"flatFieldOfView", "game.json", "\"fieldOfView\": 40", "\"fieldOfView\": 180",
                 "game.json: camera.fieldOfView: must be from 1 to 179, got 180"},
        Mutation{"pitchPastStraightDown", "game.json", "\"pitch\": 50", "\"pitch\": 90",
                 "game.json: camera.pitch: must be from 0 to 89, got 90"},
        Mutation{"absurdSpeed", "game.json", "\"speed\": 4.0", "\"speed\": 1e30",
                 "game.json: player.speed: must be above 0 and at most 100, got 1e+30"},
        Mutation{"endlessInterlude", "game.json", "\"interludeSeconds\": 3.0", "\"interludeSeconds\": 1e9",
                 "game.json: interludeSeconds: must be above 0 and at most 60, got 1e+09"},
        Mutation{"colourAboveOne", "game.json", "\"color\": [0.95, 0.55, 0.3]", "\"color\": [0.95, 2, 0.3]",
                 "game.json: player.color[1]: must be from 0 to 1, got 2"},
        // How many bushes, and where.
        Mutation{"hugeGroup", "maps/map3.json", "\"count\": 8", "\"count\": 100000",
                 "maps/map3.json: groups[0].count: must be from 0 to 5000, got 100000"},
        Mutation{"groupsTooManyTogether", "maps/map3.json", "\"count\": 10", "\"count\": 4990",
                 "maps/map3.json: groups[2].count: more than 5000 bushes on the map"},
        Mutation{"negativeGroup", "maps/map3.json", "\"count\": 8", "\"count\": -8",
                 "maps/map3.json: groups[0].count: must be from 0 to 5000, got -8"},
        Mutation{"denseBeyondReason", "maps/map3.json", "\"density\": 1", "\"density\": 1000000",
                 "maps/map3.json: density: must be at most 100"},
        Mutation{"bushFarAway", "maps/map3.json", "[9.2, 0, 13.0]", "[9.2, 0, 1e20]",
                 "maps/map3.json: bushes[0].position[2]: must be from -10000 to 10000, got 1e+20"},
        Mutation{"cartPathFarAway", "maps/map3.json", "[13.7, 0.0, 12.6]", "[13.7, 0.0, -3e7]",
                 "maps/map3.json: cart.path[1][2]: must be from -10000 to 10000, got -3e+07"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
