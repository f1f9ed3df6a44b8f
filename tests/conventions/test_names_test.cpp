// Test names are part of how failures are read and compared between runs: every case of a
// parameterised suite carries a name, never just its index, and a unit suite is named after the
// class or the file it tests, so that a reader finds the code from the failure.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

TEST(TestNamesTest, EveryParameterisedCaseIsNamed) {
  const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
  for (int s = 0; s < unit.total_test_suite_count(); ++s) {
    const ::testing::TestSuite& suite = *unit.GetTestSuite(s);
    for (int t = 0; t < suite.total_test_count(); ++t) {
      const ::testing::TestInfo& test = *suite.GetTestInfo(t);
      if (!test.value_param()) continue;
      const std::string name = test.name();
      const std::string last = name.substr(name.rfind('/') + 1);
      EXPECT_FALSE(std::all_of(last.begin(), last.end(), [](unsigned char c) { return std::isdigit(c); }))
          << suite.name() << "." << name << " is named by its index; give the suite a name generator";
    }
  }
}

namespace fs = std::filesystem;

const fs::path kRoot = SWEEPDAY_SOURCE_DIR;
const std::vector<std::string> kSourceFolders = {"engine",       "platform", "render",   "app",         "saved",
                                                 "flow",         "cleaning", "disposal", "progression", "ads",
                                                 "presentation", "helpers",  "content"};
// Whole-program and rule suites are named after the behaviour they check.
const std::set<std::string> kBehaviourFolders = {"e2e", "crash", "conventions", "fuzz", "support"};

bool IsSource(const fs::path& path) { return path.extension() == ".h" || path.extension() == ".cpp"; }

std::string PascalCase(const std::string& snake) {
  std::string out;
  bool upper = true;
  for (const char c : snake) {
    if (c == '_') {
      upper = true;
      continue;
    }
    out += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
    upper = false;
  }
  return out;
}

// What a suite may be named after: every class or struct defined in the sources, and every
// source file's name in PascalCase (for headers of free functions and for builders).
std::set<std::string> Subjects() {
  std::set<std::string> subjects;
  for (const std::string& folder : kSourceFolders) {
    for (const auto& entry : fs::recursive_directory_iterator(kRoot / folder)) {
      if (!entry.is_regular_file() || !IsSource(entry.path())) continue;
      subjects.insert(PascalCase(entry.path().stem().string()));
      std::ifstream in(entry.path());
      for (std::string line; std::getline(in, line);) {
        const auto start = line.find_first_not_of(' ');
        if (start == std::string::npos) continue;
        for (const std::string keyword : {"class ", "struct "}) {
          if (line.compare(start, keyword.size(), keyword) != 0) continue;
          const auto name = start + keyword.size();
          const auto end =
              line.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_", name);
          if (end != name && end != std::string::npos && line.find_first_of(":{", end) != std::string::npos)
            subjects.insert(line.substr(name, end - name));
        }
      }
    }
  }
  return subjects;
}

// "BushManegerTest" and "BushManegerCleanTest" are named after BushManeger.
bool NamedAfter(const std::string& suite, const std::string& subject) {
  if (suite.size() < 4 || suite.compare(suite.size() - 4, 4, "Test") != 0) return false;
  const std::string base = suite.substr(0, suite.size() - 4);
  return base == subject ||
         (base.rfind(subject, 0) == 0 && std::isupper(static_cast<unsigned char>(base[subject.size()])));
}

TEST(TestNamesTest, EveryUnitSuiteIsNamedAfterTheClassOrFileItTests) {
  const std::set<std::string> subjects = Subjects();
  for (const auto& entry : fs::recursive_directory_iterator(kRoot / "tests")) {
    if (!entry.is_regular_file() || entry.path().extension() != ".cpp") continue;
    const std::string folder = fs::relative(entry.path(), kRoot / "tests").begin()->string();
    if (kBehaviourFolders.count(folder) || folder == "node_modules") continue;
    std::ifstream in(entry.path());
    for (std::string line; std::getline(in, line);) {
      const auto open = line.find('(');
      if (open == std::string::npos) continue;
      const std::string macro = line.substr(0, open);
      if (macro != "TEST" && macro != "TEST_F" && macro != "TEST_P") continue;
      const std::string suite = line.substr(open + 1, line.find(',', open) - open - 1);
      const bool named = std::any_of(subjects.begin(), subjects.end(), [&](const std::string& subject) {
        return subject.size() > 1 && NamedAfter(suite, subject);
      });
      EXPECT_TRUE(named) << fs::relative(entry.path(), kRoot).string() << ": suite " << suite
                         << " is named after no class or file of the sources";
    }
  }
}

}  // namespace
