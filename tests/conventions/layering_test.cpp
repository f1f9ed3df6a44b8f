// The layers only look down: the game reaches the engine through platform/ alone, and neither the
// engine nor the renderer knows the game. An include across a layer fails here, naming the line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Layer {
  const char* name;
  std::vector<std::string> folders;
  // Include paths under these folders are forbidden in the layer's files.
  std::vector<std::string> forbidden;
};

const std::vector<std::string> kGameFolders = {"flow",    "cleaning", "disposal", "progression",
                                               "ads",     "presentation", "helpers", "content"};

std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Every `#include` in the folders' sources whose path starts with a forbidden folder.
std::vector<std::string> CrossingIncludes(const fs::path& root, const Layer& layer) {
  static const std::regex include(R"(^\s*#\s*include\s*["<]([^">]+)[">])");
  std::vector<std::string> found;
  for (const std::string& folder : layer.folders) {
    if (!fs::exists(root / folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      const std::string extension = entry.path().extension().string();
      if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
      std::ifstream in(entry.path());
      int number = 0;
      for (std::string line; std::getline(in, line);) {
        ++number;
        std::smatch match;
        if (!std::regex_search(line, match, include)) continue;
        const std::string target = match[1];
        for (const std::string& forbidden : layer.forbidden)
          if (target.rfind(forbidden + "/", 0) == 0)
            found.push_back(fs::relative(entry.path(), root).string() + ":" + std::to_string(number) + ": " + target);
      }
    }
  }
  return found;
}

class LayeringTest : public ::testing::TestWithParam<Layer> {};

TEST_P(LayeringTest, NoIncludeCrossesALayer) {
  const fs::path root = SWEEPDAY_SOURCE_DIR;
  ASSERT_TRUE(fs::exists(root / "engine")) << root;
  for (const std::string& crossing : CrossingIncludes(root, GetParam())) ADD_FAILURE() << crossing;
}

INSTANTIATE_TEST_SUITE_P(
    Layers, LayeringTest,
    ::testing::Values(Layer{"Game", kGameFolders, {"engine", "render", "app", "tests"}},
                      Layer{"Engine", {"engine", "platform"}, Join(kGameFolders, {"render", "app", "tests"})},
                      Layer{"Renderer", {"render"}, Join(kGameFolders, {"app", "tests"})}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
