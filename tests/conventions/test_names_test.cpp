// Test names are part of how failures are read and compared between runs: every case of a
// parameterised suite carries a name, never just its index.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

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

}  // namespace
