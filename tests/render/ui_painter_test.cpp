#include "render/ui_painter.h"

#include <gtest/gtest.h>

#include "tests/support/harness.h"

namespace {

using platform::GameObject;
using platform::Rect;
using platform::Vec2;

class UiPainterTest : public ::testing::Test {
protected:
  GameObject& MakeCanvas(int order) {
    return h_.Make("Canvas" + std::to_string(order), [&](GameObject& o) {
      o.AddComponent<platform::Canvas>().sortingOrder = order;
      o.AddComponent<platform::CanvasScaler>().matchWidthOrHeight = 1;
    });
  }
  // A bottom-left anchored image of the given design size and colour.
  platform::Image& AddImage(GameObject& canvas, Vec2 position, Vec2 size, platform::Color color) {
    h_.world().BeginBatch();
    GameObject& object = h_.scene().CreateObject("Image", &canvas.transform);
    auto& rect = object.AddComponent<platform::RectTransform>();
    rect.anchorMin = rect.anchorMax = {0, 0};
    rect.pivot = {0, 0};
    rect.sizeDelta = size;
    rect.SetAnchoredPosition(position);
    auto& image = object.AddComponent<platform::Image>();
    image.color = color;
    h_.world().EndBatch();
    return image;
  }
  render::UiDrawList Paint() {
    render::UiDrawList list(nullptr);
    render::PaintUi(h_.world().ui(), list);
    return list;
  }
  static Rect Bounds(const render::UiDrawList& list, std::size_t firstVertex = 0, std::size_t count = SIZE_MAX) {
    Rect all{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
    const auto& v = list.vertices();
    for (std::size_t i = firstVertex; i < v.size() && i - firstVertex < count; ++i) {
      all.min = glm::min(all.min, v[i].position);
      all.max = glm::max(all.max, v[i].position);
    }
    return all;
  }
  static void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.min.x, expected.min.x, 1e-3f);
    EXPECT_NEAR(actual.min.y, expected.min.y, 1e-3f);
    EXPECT_NEAR(actual.max.x, expected.max.x, 1e-3f);
    EXPECT_NEAR(actual.max.y, expected.max.y, 1e-3f);
  }

  testing_support::Harness h_;
};

TEST_F(UiPainterTest, DesignRectanglesScaleToTheScreenInPixelsFromTheBottomLeft) {
  GameObject& canvas = MakeCanvas(0);
  AddImage(canvas, {100, 50}, {200, 80}, {1, 0, 0, 1});
  ExpectRect(Bounds(Paint()), {{100, 50}, {300, 130}});
  // Twice the design height: everything twice as large, from the same corner.
  h_.world().SetScreenSize(2560, 1440);
  ExpectRect(Bounds(Paint()), {{200, 100}, {600, 260}});
}

TEST_F(UiPainterTest, FilledImagesShowOnlyTheirFill) {
  GameObject& canvas = MakeCanvas(0);
  platform::Image& bar = AddImage(canvas, {0, 0}, {400, 100}, {1, 1, 0, 1});
  bar.type = platform::Image::Type::Filled;
  bar.SetFillAmount(0.25f);
  ExpectRect(Bounds(Paint()), {{0, 0}, {100, 100}});
  bar.fillMethod = platform::Image::FillMethod::Vertical;
  ExpectRect(Bounds(Paint()), {{0, 0}, {400, 25}});
  // Half a radial fill, clockwise from the top, is the right half.
  bar.fillMethod = platform::Image::FillMethod::Radial360;
  bar.SetFillAmount(0.5f);
  ExpectRect(Bounds(Paint()), {{200, 0}, {400, 100}});
  bar.SetFillAmount(0);
  EXPECT_TRUE(Paint().vertices().empty());
}

TEST_F(UiPainterTest, HigherCanvasesComeLaterAndHeldButtonsLookPressed) {
  GameObject& top = MakeCanvas(5);
  GameObject& bottom = MakeCanvas(1);
  platform::Image& cover = AddImage(top, {0, 0}, {50, 50}, {0, 0, 1, 1});
  platform::Image& button = AddImage(bottom, {100, 100}, {100, 100}, {1, 1, 1, 1});
  h_.world().BeginBatch();
  button.gameObject().AddComponent<platform::Button>();
  h_.world().EndBatch();

  render::UiDrawList list = Paint();
  ASSERT_EQ(list.vertices().size(), 8u);
  EXPECT_EQ(list.vertices()[0].color, button.color);
  EXPECT_EQ(list.vertices()[4].color, cover.color);

  // Screen points are y down: the button's centre is 150 px up from the bottom of 720.
  h_.world().ui().PointerDown({150, 720 - 150}, 1);
  list = Paint();
  EXPECT_NEAR(list.vertices()[0].color.r, render::kPressedShade, 1e-5f);
  EXPECT_EQ(list.vertices()[0].color.a, 1);
  h_.world().ui().PointerUp({150, 720 - 150}, 1);
  EXPECT_EQ(Paint().vertices()[0].color, button.color);
}

}  // namespace
