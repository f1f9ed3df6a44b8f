/*
 * Checks that JsonText gives the same text as JsonTree, whose tree is printed by dump. Each table
 * row is a function that writes through the shared JsonOut interface, so both writers receive
 * identical calls. The expected text is not spelled out in the rows: it comes from the tree, and a
 * new case needs just its calls and a name.
 */
#include "app/state/json_out.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace {

// The function must make the same calls each time, as the test runs it three times: twice into the
// text writer and once into the tree.
struct Written {
  const char* name;
  std::function<void(app::JsonOut&)> write;
};

class JsonTextTest : public ::testing::TestWithParam<Written> {};

// The text must be what nlohmann::json prints for the same value: readers compare lines.
TEST_P(JsonTextTest, PrintsWhatTheTreeDumps) {
  app::JsonText text;
  app::JsonTree tree;
  GetParam().write(text);
  GetParam().write(tree);
  EXPECT_EQ(text.text(), tree.root().dump());
  // A second value written after Clear reuses the storage and prints the same.
  text.Clear();
  GetParam().write(text);
  EXPECT_EQ(text.text(), tree.root().dump());
}

INSTANTIATE_TEST_SUITE_P(Values, JsonTextTest,
                         ::testing::Values(Written{"membersOutOfOrder",
                                                   [](app::JsonOut& out) {
                                                     // nlohmann::json orders members by byte value,
                                                     // capitals first, so the text must be
                                                     // {"Dissabled":true,"apple":"a","bars":2,"zebra":1}
                                                     // although zebra is written first.
                                                     out.BeginObject();
                                                     out.Member("zebra", 1);
                                                     out.Member("Dissabled", true);
                                                     out.Member("apple", "a");
                                                     out.Member("bars", 2);
                                                     out.EndObject();
                                                   }},
                                           Written{"nestedObjectsEachSorted",
                                                   [](app::JsonOut& out) {
                                                     // Must print as
                                                     // {"empty":[],"inner":false,"outer":{"list":[{"checked":1,"taken":0},{}],"y":1}}:
                                                     // each object is sorted by itself, while array
                                                     // elements keep the order in which they were
                                                     // written.
                                                     out.BeginObject();
                                                     out.Key("outer");
                                                     out.BeginObject();
                                                     out.Member("y", 1);
                                                     out.Key("list");
                                                     out.BeginArray();
                                                     out.BeginObject();
                                                     out.Member("taken", 0);
                                                     out.Member("checked", 1);
                                                     out.EndObject();
                                                     // An empty object right after a filled one: no
                                                     // member of its neighbour may leak into it.
                                                     out.BeginObject();
                                                     out.EndObject();
                                                     out.EndArray();
                                                     out.EndObject();
                                                     out.Member("inner", false);
                                                     out.Key("empty");
                                                     out.BeginArray();
                                                     out.EndArray();
                                                     out.EndObject();
                                                   }},
                                           Written{"numbers",
                                                   [](app::JsonOut& out) {
                                                     // dump prints NaN and infinity as null and keeps the
                                                     // fraction of whole doubles, as in 3.0 and -0.0. The
                                                     // last 3.0 shows that an ordinary number still
                                                     // prints correctly after the nulls.
                                                     out.BeginArray();
                                                     for (const double value :
                                                          {0.0, -0.0, 3.0, -12.345, 0.1, 1e21, 123456.789, 1.0 / 3.0,
                                                           std::numeric_limits<double>::quiet_NaN(),
                                                           std::numeric_limits<double>::infinity(), 3.0})
                                                       out.Double(value);
                                                     // Widened to double, 0.1f is about
                                                     // 0.10000000149011612, not the 0.1 tested above, so
                                                     // both writers must treat a float alike.
                                                     out.Value(0.1f);
                                                     out.Value(std::size_t{7});
                                                     // Needs more than 32 bits, so an integer path that
                                                     // narrows to int would print another number.
                                                     out.Integer(-9'000'000'000);
                                                     out.EndArray();
                                                   }},
                                           Written{"strings",
                                                   [](app::JsonOut& out) {
                                                     out.BeginArray();
                                                     out.String("DAY 3");
                                                     out.String("quote \" back \\ tab \t line \n bell \x07");
                                                     out.String("");
                                                     out.Null();
                                                     out.EndArray();
                                                   }}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
