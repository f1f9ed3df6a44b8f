/*
 * Checks the components that fit objects to the screen's shape and that derive a renderer's
 * sorting order from its height. Each test builds its objects through a harness, sets the screen
 * size or position, and reads the scale, match or order that results. The screen size is set
 * before the objects are made, because the scalers are checked straight after creation with no
 * frame in between. The sorter tests do step frames, since its order is set by running.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "helpers/CanvasScaler.h"
#include "helpers/LayerSorter.h"
#include "helpers/ObjScaler.h"
#include "helpers/ScalerUI.h"
#include "platform/rendering.h"
#include "platform/ui.h"
#include "tests/support/harness.h"

namespace {

using platform::GameObject;
using platform::Vec3;

// The ratio is the screen's aspect over the design aspect: 2340 / 1080 is 2.1667, and divided by
// 1280 / 720 = 1.7778 it gives 1.21875. A ratio of 1 or more goes with match 1, a smaller one with
// match 0.
struct ScreenCase {
  int width, height;
  float ratio;        // b / a of the design size 1280 x 720
  float match;        // what ScalerUI gives the canvas scaler
  float turnedMatch;  // the same once the screen is turned in play
};

class ScalerUIScreenTest : public ::testing::TestWithParam<ScreenCase> {
protected:
  testing_support::Harness h;
  void SetUp() override { h.world().SetScreenSize(GetParam().width, GetParam().height); }
};

TEST_P(ScalerUIScreenTest, ScalersFollowTheScreensAspect) {
  const ScreenCase c = GetParam();
  GameObject& object = h.Make("Scaled", [](GameObject& o) { o.AddComponent<ObjScaler>().currentScale = {2, 2, 2}; });
  EXPECT_NEAR(object.GetComponent<ObjScaler>()->ratio, c.ratio, 1e-4f);
  EXPECT_NEAR(object.transform.localScale().x, 2 * c.ratio, 1e-4f);

  GameObject& canvas = h.Make("Canvas", [](GameObject& o) {
    o.AddComponent<platform::RectTransform>();
    o.AddComponent<platform::Canvas>();
    o.AddComponent<platform::CanvasFit>().matchWidthOrHeight = 0.5f;
    o.AddComponent<ScalerUI>();
  });
  // Held by reference so that the check after the turn reads the live value. No frame is stepped
  // there, so the new match has to arrive with the size change itself.
  const float& match = canvas.GetComponent<platform::CanvasFit>()->matchWidthOrHeight;
  EXPECT_EQ(match, c.match);
  h.world().SetScreenSize(c.height, c.width);
  EXPECT_EQ(match, c.turnedMatch);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScalerUIScreenTest,
                         ::testing::Values(ScreenCase{1280, 720, 1, 1, 0},           // the design size
                                           ScreenCase{1920, 1080, 1, 1, 0},          // any 16:9 landscape
                                           ScreenCase{2340, 1080, 1.21875f, 1, 0},   // a wide phone sideways
                                           ScreenCase{1024, 768, 0.75f, 0, 0},       // 4:3
                                           ScreenCase{1080, 2340, 0.2596154f, 0, 1}  // the phone upright
                                           ),
                         [](const auto& info) {
                           // Parameter names may hold only letters, digits and underscores, hence
                           // "x" between the two sizes.
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST(ScalerUITest, WithoutACanvasFitNothingHappens) {
  testing_support::Harness h;
  GameObject& object = h.Make("Plain", [](GameObject& o) { o.AddComponent<ScalerUI>(); });
  EXPECT_FALSE(object.GetComponent<ScalerUI>()->scaler);
  EXPECT_EQ(object.GetComponent<ScalerUI>()->ratio, 0);
}

// A 0 by 0 screen has no aspect (0 / 0), so the scale must stay at 1 rather than become 3 or not a
// number.
TEST(ObjScalerTest, AScreenWithNoSizeYetLeavesTheScale) {
  testing_support::Harness h;
  h.world().SetScreenSize(0, 0);
  GameObject& object = h.Make("Scaled", [](GameObject& o) { o.AddComponent<ObjScaler>().currentScale = {3, 3, 3}; });
  EXPECT_EQ(object.transform.localScale(), Vec3(1, 1, 1));
}

TEST(CanvasScalerTest, ChildrenRescaleOnlyWhenMatchChangesToAPositiveValue) {
  testing_support::Harness h;
  h.world().SetScreenSize(2340, 1080);
  GameObject& root = h.Make("Scaler", [&](GameObject& o) {
    o.AddComponent<HelperDev::CanvasScaler>();
    h.scene().CreateObject("Child", &o.transform);
  });
  auto& scaler = *root.GetComponent<HelperDev::CanvasScaler>();
  platform::Transform& child = root.transform.GetChild(0);
  EXPECT_NEAR(root.transform.localScale().x, 1.21875f, 1e-4f);
  h.Step(3);
  EXPECT_EQ(child.localScale(), Vec3(1, 1, 1));  // match left at 0

  scaler.match = 0.5f;
  h.Step();
  // Computed from the component's own ratio and step, then held to 0..1: with ratio 1.21875, a
  // step of 1 would give 0.71875, while a step of 0.4375 or less would be cut to 1.
  const float expected = std::clamp(scaler.ratio - scaler.step * 0.5f, 0.0f, 1.0f);
  EXPECT_NEAR(child.localScale().x, expected, 1e-5f);
  // 7 is a marker outside the 0..1 the rescale can produce, so it survives only if no rescale
  // runs.
  child.SetLocalScale({7, 7, 7});
  scaler.match = 0.5f;  // the same value again: no second rescale
  h.Step();
  EXPECT_EQ(child.localScale(), Vec3(7, 7, 7));
}

class LayerSorterTest : public ::testing::Test {
protected:
  testing_support::Harness h;
  // Started, so its first order is set.
  GameObject& Sorted(const Vec3& at, bool once = false) {
    GameObject& object = h.Make("Sorted", [&](GameObject& o) {
      o.transform.SetPosition(at);
      o.AddComponent<platform::MeshRenderer>();
      o.AddComponent<LayerSorter>()._runOnlyOnce = once;
    });
    h.Step();
    return object;
  }
  int order(GameObject& o) { return o.GetComponent<platform::MeshRenderer>()->sortingOrder; }
};

// The order here is 2 minus y, cut toward zero: 2 - 3.7 = -1.7 gives -1, where rounding down would
// give -2.
TEST_F(LayerSorterTest, OrderTruncatesTowardZero) {
  struct Case {
    float y;
    int order;
  };
  for (const Case c : {Case{3.7f, -1}, Case{-3.7f, 5}, Case{0, 2}}) {
    GameObject& object = Sorted({0, c.y, 0});
    EXPECT_EQ(order(object), c.order) << "at y " << c.y;
  }
  // Results that no int can hold (a zero third argument, not a number, 3e9 above 2147483647) all
  // become the lowest int, since converting them directly is undefined in C++.
  EXPECT_EQ(LayerSorter::OrderFor(1, 2, 0, 0), std::numeric_limits<int>::min());
  EXPECT_EQ(LayerSorter::OrderFor(std::numeric_limits<float>::quiet_NaN(), 2, 1, 0), std::numeric_limits<int>::min());
  EXPECT_EQ(LayerSorter::OrderFor(-3e9f, 0, 1, 0), std::numeric_limits<int>::min());
}

TEST_F(LayerSorterTest, RecomputesEveryIntervalUnlessToldToRunOnce) {
  GameObject& moving = Sorted({0, 0, 0});
  GameObject& once = Sorted({0, 0, 0}, true);
  EXPECT_FALSE(once.GetComponent<LayerSorter>()->enabled());
  moving.transform.SetPosition({0, 10, 0});
  once.transform.SetPosition({0, 10, 0});
  // Long enough for at least one recomputation: the moving object goes to 2 - 10 = -8, while the
  // other disabled itself after its first order and keeps 2.
  h.RunFor(0.25);
  EXPECT_EQ(order(moving), -8);
  EXPECT_EQ(order(once), 2);
}

TEST_F(LayerSorterTest, MeasuresTheBoxEdgeAndPassesTheOrderToACanvas) {
  GameObject& object = h.Make("Sorted", [&](GameObject& o) {
    o.transform.SetPosition({0, 4, 0});
    o.transform.SetLocalScale({1, 2, 1});
    o.AddComponent<platform::MeshRenderer>();
    auto& canvas = o.AddComponent<platform::Canvas>();
    auto& sorter = o.AddComponent<LayerSorter>();
    sorter._sortingSelector = LayerSorter::SortingOrigin::Bottom;
    sorter.isCanvas = true;
    sorter.canvas = &canvas;
  });
  h.Step();
  // The centre is at y 4 and the box is 2 high, so the edge lies 1 lower; measuring from the
  // centre would give -2.
  EXPECT_EQ(order(object), 2 - 3);  // the box's bottom edge at y = 3
  EXPECT_EQ(object.GetComponent<platform::Canvas>()->sortingOrder, -1);
}

}  // namespace
