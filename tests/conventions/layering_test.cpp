// The layers only look down: the game reaches the engine through platform/ alone, and neither the
// engine nor the renderer knows the game; inside the game, a folder includes another only along an
// edge listed below, with its reason. An include across a layer fails here, naming the line.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Layer {
  const char* name;
  std::vector<std::string> folders;
  // Include paths under these folders are forbidden in the layer's files.
  std::vector<std::string> forbidden;
};

const std::vector<std::string> kGameFolders = {"saved", "flow",         "cleaning", "disposal", "progression",
                                               "ads",   "presentation", "helpers",  "content"};

// Which game folder may include which other one, and why. saved/ (the stored keys and their
// readers) is below every game folder and open to all of them; content/ builds and wires every
// component, so it may include any folder.
struct Edge {
  const char* from;
  const char* to;
  const char* why;
};
const Edge kAllowedEdges[] = {
    {"flow", "cleaning", "a new day in place puts the player at its start and sets the pump's bags and power"},
    {"flow", "progression", "the change of day resets the requests and the boost panel"},
    {"flow", "presentation", "the day's steps play sounds, show panels and move the camera"},
    {"cleaning", "progression", "bushes too strong for the power listen to the upgrade's CheckBush event"},
    {"disposal", "flow", "coins and screws are paid into the wallet; the screw indicator hears the wallet"},
    {"disposal", "cleaning", "the cart and the dustbox empty the pump; the screws hear the suction reach them"},
    {"progression", "flow", "rewards are paid and complete the day; the upgrade panel hears the wallet"},
    {"progression", "cleaning", "upgrades and boosts change player, pump and vacuum; requests hear the cleaning"},
    {"progression", "disposal", "the money dialog offers the coins left; the requests count and hear the screws"},
    {"progression", "ads", "rewards, boosts and free upgrades are paid for with videos"},
    {"progression", "presentation", "the panels play sounds, slide in and move the camera"},
    {"presentation", "flow", "the HUD shows the wallet and the game's state"},
    {"presentation", "cleaning", "the HUD shows the FULL state and the cleaning; the suction stream hears the suction"},
    {"presentation", "disposal", "the goal card and arrow show screws and cart; sounds and camera hear the pickups"},
    {"presentation", "progression", "the UI manager opens and closes the panels"},
};

bool Allowed(const std::string& from, const std::string& to) {
  if (to == "saved" && from != "saved") return true;
  if (from == "content" && to != "content") return true;
  for (const Edge& edge : kAllowedEdges)
    if (from == edge.from && to == edge.to) return true;
  return false;
}

std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct Include {
  std::string where;  // file:line
  std::string target;
};

// Every `#include "..."` or `<...>` in the sources under folder.
std::vector<Include> IncludesIn(const fs::path& root, const std::string& folder) {
  static const std::regex include(R"(^\s*#\s*include\s*["<]([^">]+)[">])");
  std::vector<Include> found;
  if (!fs::exists(root / folder)) return found;
  for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
    const std::string extension = entry.path().extension().string();
    if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
    std::ifstream in(entry.path());
    int number = 0;
    for (std::string line; std::getline(in, line);) {
      ++number;
      std::smatch match;
      if (std::regex_search(line, match, include))
        found.push_back({fs::relative(entry.path(), root).string() + ":" + std::to_string(number), match[1]});
    }
  }
  return found;
}

std::string TopFolder(const std::string& path) {
  const auto slash = path.find('/');
  return slash == std::string::npos ? "" : path.substr(0, slash);
}

// Every include in the layer's folders whose path starts with a forbidden folder.
std::vector<std::string> CrossingIncludes(const fs::path& root, const Layer& layer) {
  std::vector<std::string> found;
  for (const std::string& folder : layer.folders)
    for (const Include& include : IncludesIn(root, folder))
      for (const std::string& forbidden : layer.forbidden)
        if (include.target.rfind(forbidden + "/", 0) == 0) found.push_back(include.where + ": " + include.target);
  return found;
}

class LayeringTest : public ::testing::TestWithParam<Layer> {};

TEST_P(LayeringTest, NoIncludeCrossesALayer) {
  const fs::path root = SWEEPDAY_SOURCE_DIR;
  ASSERT_TRUE(fs::exists(root / "engine")) << root;
  for (const std::string& crossing : CrossingIncludes(root, GetParam())) ADD_FAILURE() << crossing;
}

TEST(LayeringTest, GameFoldersIncludeEachOtherOnlyAlongAllowedEdges) {
  const fs::path root = SWEEPDAY_SOURCE_DIR;
  std::set<std::pair<std::string, std::string>> used;
  for (const std::string& from : kGameFolders) {
    for (const Include& include : IncludesIn(root, from)) {
      const std::string to = TopFolder(include.target);
      if (to == from || std::find(kGameFolders.begin(), kGameFolders.end(), to) == kGameFolders.end()) continue;
      used.insert({from, to});
      EXPECT_TRUE(Allowed(from, to)) << include.where << ": " << include.target << " (" << from << " may not include "
                                     << to << "; turn the call into an event or move it)";
    }
  }
  // A row nothing needs any more goes, so that the table stays the truth.
  for (const Edge& edge : kAllowedEdges)
    EXPECT_TRUE(used.count({edge.from, edge.to})) << edge.from << " -> " << edge.to << " is no longer used";
}

INSTANTIATE_TEST_SUITE_P(
    Layers, LayeringTest,
    ::testing::Values(Layer{"Game", kGameFolders, {"engine", "render", "app", "tests"}},
                      Layer{"Engine", {"engine", "platform"}, Join(kGameFolders, {"render", "app", "tests"})},
                      Layer{"Renderer", {"render"}, Join(kGameFolders, {"app", "tests"})}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
