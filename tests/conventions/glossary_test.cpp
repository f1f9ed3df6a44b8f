// The glossary in docs/architecture.md is where a reader finds a game class or a stored key: every
// class of the game folders has its row there (folder, singleton accessor, builder, tests), every
// key of saved/SavedKeys.h its row, and every file a row names exists.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The build must define this macro as the path of the source tree, since the tests read the
// sources and the document from disk.
const fs::path kRoot = SWEEPDAY_SOURCE_DIR;
const std::vector<std::string> kGameFolders = {"saved",       "flow", "cleaning",     "disposal",
                                               "progression", "ads",  "presentation", "helpers"};

// A file that can't be opened gives an empty string and no error, so the tests check that they
// found some rows and keys.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Splits a table row into trimmed cells. The leading bar is dropped first, so that "| `Pump` | x
// |" gives "`Pump`" and "x" with no empty cell in front. A blank cell is kept as an empty string,
// which holds the later columns in place.
std::vector<std::string> Cells(const std::string& row) {
  std::vector<std::string> cells;
  std::stringstream in(row.substr(1));
  for (std::string cell; std::getline(in, cell, '|');) {
    const auto first = cell.find_first_not_of(' ');
    const auto last = cell.find_last_not_of(' ');
    cells.push_back(first == std::string::npos ? "" : cell.substr(first, last - first + 1));
  }
  return cells;
}

// The rows of the glossary table whose header row starts with `| firstHeader |`, by first cell
// without its backticks.
std::map<std::string, std::vector<std::string>> TableRows(const std::string& document, const std::string& firstHeader) {
  std::map<std::string, std::vector<std::string>> rows;
  std::stringstream in(document);
  bool inside = false;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("| " + firstHeader + " |", 0) == 0) {
      inside = true;
      continue;
    }
    if (!inside) continue;
    // The first line without a leading bar ends the table, so tables further down don't mix in.
    if (line.rfind("|", 0) != 0) break;
    if (line.rfind("|---", 0) == 0) continue;
    std::vector<std::string> cells = Cells(line);
    // The name must be letters and underscores right up to the closing backtick. A row whose first
    // cell doesn't fit, such as a name with a digit, is left out, and of two rows with the same
    // name the later one stays.
    static const std::regex quoted("^`([A-Za-z_]+)`");
    std::smatch name;
    if (std::regex_search(cells[0], name, quoted)) rows[name[1]] = cells;
  }
  return rows;
}

struct GameClass {
  std::string folder;
  std::string singleton;  // "Class::field", or empty
};

// The classes defined (not just declared) in the game folders' headers.
std::map<std::string, GameClass> GameClasses() {
  // A colon or brace must follow the name, so "class Pump;" is passed over while "class Pump {"
  // and "class Pump : public" match.
  static const std::regex definition(R"(^class (\w+)( final)? *[:{])");
  static const std::regex singleton(R"(static inline platform::Ref<(\w+)> (\w+))");
  std::map<std::string, GameClass> classes;
  for (const std::string& folder : kGameFolders) {
    // Looks at the folder's own entries and doesn't go down into subfolders.
    for (const auto& entry : fs::directory_iterator(kRoot / folder)) {
      if (entry.path().extension() != ".h") continue;
      const std::string text = ReadFile(entry.path());
      std::stringstream in(text);
      for (std::string line; std::getline(in, line);) {
        std::smatch match;
        if (std::regex_search(line, match, definition)) classes[match[1]].folder = folder;
      }
      // The type inside Ref picks the class, so "static inline platform::Ref<Pump> PumpManeger"
      // gives Pump the accessor "Pump::PumpManeger". The entry is made on first use, so it doesn't
      // matter whether the definition or the accessor is met first.
      for (std::sregex_iterator it(text.begin(), text.end(), singleton), end; it != end; ++it)
        classes[(*it)[1]].singleton = (*it)[1].str() + "::" + (*it)[2].str();
    }
  }
  return classes;
}

// The first word of a cell naming a file ("hud.cpp (its canvases: ...)" names hud.cpp).
std::string FirstFile(const std::string& cell) { return cell.substr(0, cell.find(' ')); }

class GlossaryTest : public ::testing::Test {
protected:
  const std::string document = ReadFile(kRoot / "docs/architecture.md");
};

TEST_F(GlossaryTest, EveryGameClassHasARowWhoseFilesExist) {
  const auto rows = TableRows(document, "class");
  ASSERT_FALSE(rows.empty()) << "no class table in docs/architecture.md";
  const auto classes = GameClasses();
  for (const auto& [name, found] : classes) {
    const auto row = rows.find(name);
    if (row == rows.end()) {
      ADD_FAILURE() << name << " (" << found.folder << "/) has no row in the glossary of docs/architecture.md";
      continue;
    }
    const std::vector<std::string>& cells = row->second;
    // Stops the test at once, because the checks below index cells up to 5.
    ASSERT_EQ(cells.size(), 6u) << name << ": class | role | folder | singleton | built by | tested in";
    EXPECT_EQ(cells[2], found.folder + "/") << name;
    EXPECT_EQ(cells[3], found.singleton.empty() ? "—" : "`" + found.singleton + "`") << name;
    // A dash means that no builder is named. The tests column has no such way out: what it names
    // is looked up under tests/ for every class.
    if (cells[4] != "—") {
      EXPECT_TRUE(fs::exists(kRoot / "content" / FirstFile(cells[4]))) << name << ": " << cells[4];
    }
    EXPECT_TRUE(fs::exists(kRoot / "tests" / FirstFile(cells[5]))) << name << ": " << cells[5];
  }
  // The other direction, which catches rows left behind when a class is renamed or removed.
  for (const auto& [name, cells] : rows)
    EXPECT_TRUE(classes.count(name)) << name << " has a glossary row but no class in the game folders";
}

TEST_F(GlossaryTest, EveryStoredKeyHasARow) {
  const auto rows = TableRows(document, "key");
  ASSERT_FALSE(rows.empty()) << "no stored-key table in docs/architecture.md";
  const std::string keys = ReadFile(kRoot / "saved/SavedKeys.h");
  static const std::regex key(R"(inline (?:constexpr const char\*|std::string) (\w+))");
  int found = 0;
  for (std::sregex_iterator it(keys.begin(), keys.end(), key), end; it != end; ++it, ++found)
    EXPECT_TRUE(rows.count((*it)[1])) << (*it)[1] << " has no row in the stored-key table of docs/architecture.md";
  // Without this, a pattern that no longer matches the header would run the loop zero times and
  // pass.
  EXPECT_GT(found, 0) << "no keys read from saved/SavedKeys.h";
}

}  // namespace
