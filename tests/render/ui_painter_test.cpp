/*
 * Builds small scenes of canvases and images, paints them into a draw list and checks the vertices
 * that come out. MakeCanvas and AddImage set up the scene, and Paint makes a new list from the
 * world's current state, so a test can change an image or the screen and simply paint again.
 * Bounds and ExpectRect reduce the vertices to a rectangle in pixels, with y up from the bottom
 * left. Vertices follow paint order and a plain image takes four, so index 0 belongs to the first
 * image painted and index 4 to the second.
 */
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
      o.AddComponent<platform::CanvasFit>().matchWidthOrHeight = 1;
    });
  }
  // A bottom-left anchored image of the given design size and colour.
  platform::Image& AddImage(GameObject& canvas, Vec2 position, Vec2 size, platform::Color color) {
    h_.world().BeginBatch();
    GameObject& object = h_.scene().CreateObject("Image", &canvas.transform);
    auto& rect = object.AddComponent<platform::RectTransform>();
    // Anchor and pivot are both the bottom-left corner, so position is where the image's own
    // lower-left corner lands: {100, 50} with size {200, 80} covers 100..300 by 50..130.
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
    // No font is needed, as these scenes hold images but no text.
    render::UiDrawList list(nullptr);
    render::PaintUi(h_.world().ui(), list);
    return list;
  }
  // Covers the whole list by default; Bounds(list, 0, 4) measures the first quad alone.
  static Rect Bounds(const render::UiDrawList& list, std::size_t firstVertex = 0, std::size_t count = SIZE_MAX) {
    Rect all{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
    const auto& v = list.vertices();
    // The count is tested against i - firstVertex because firstVertex + SIZE_MAX would wrap round
    // for any start above 0.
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
  // At the starting screen size one design unit is one pixel, so the rectangle comes out
  // unchanged.
  ExpectRect(Bounds(Paint()), {{100, 50}, {300, 130}});
  // Twice the design height: everything twice as large, from the same corner.
  h_.world().SetScreenSize(2560, 1440);
  // Both corners double: (100 + 200) * 2 = 600 and (50 + 80) * 2 = 260.
  ExpectRect(Bounds(Paint()), {{200, 100}, {600, 260}});
}

TEST_F(UiPainterTest, FilledImagesShowOnlyTheirFill) {
  GameObject& canvas = MakeCanvas(0);
  platform::Image& bar = AddImage(canvas, {0, 0}, {400, 100}, {1, 1, 0, 1});
  bar.type = platform::Image::Type::Filled;
  bar.SetFillAmount(0.25f);
  // A quarter of the 400 width, kept at the left; the vertical fill below keeps a quarter of the
  // 100 height, at the bottom.
  ExpectRect(Bounds(Paint()), {{0, 0}, {100, 100}});
  bar.fillMethod = platform::Image::FillMethod::Vertical;
  ExpectRect(Bounds(Paint()), {{0, 0}, {400, 25}});
  // Half a radial fill, clockwise from the top, is the right half.
  bar.fillMethod = platform::Image::FillMethod::Radial360;
  bar.SetFillAmount(0.5f);
  ExpectRect(Bounds(Paint()), {{200, 0}, {400, 100}});
  // An empty fill must add no vertices at all, not a quad without area.
  bar.SetFillAmount(0);
  EXPECT_TRUE(Paint().vertices().empty());
}

TEST_F(UiPainterTest, HigherCanvasesComeLaterAndHeldButtonsLookPressed) {
  // The canvas with the higher order is made first, so painting in order of creation would fail
  // the colour checks below.
  GameObject& top = MakeCanvas(5);
  GameObject& bottom = MakeCanvas(1);
  platform::Image& cover = AddImage(top, {0, 0}, {50, 50}, {0, 0, 1, 1});
  platform::Image& button = AddImage(bottom, {100, 100}, {100, 100}, {1, 1, 1, 1});
  h_.world().BeginBatch();
  button.gameObject().AddComponent<platform::Button>();
  h_.world().EndBatch();

  render::UiDrawList list = Paint();
  // Two plain images of four vertices each: 0 to 3 are the button on canvas 1, 4 to 7 the cover on
  // canvas 5.
  ASSERT_EQ(list.vertices().size(), 8u);
  EXPECT_EQ(list.vertices()[0].color, button.color);
  EXPECT_EQ(list.vertices()[4].color, cover.color);

  // Screen points are y down: the button's centre is 150 px up from the bottom of 720.
  h_.world().ui().PointerDown({150, 720 - 150}, 1);
  list = Paint();
  // The button is white, so its red channel while held is the shade itself. Alpha must stay 1:
  // pressing changes the colour, not how much shows through.
  EXPECT_NEAR(list.vertices()[0].color.r, render::kPressedShade, 1e-5f);
  EXPECT_EQ(list.vertices()[0].color.a, 1);
  h_.world().ui().PointerUp({150, 720 - 150}, 1);
  EXPECT_EQ(Paint().vertices()[0].color, button.color);
}

TEST_F(UiPainterTest, ShapesReachTheShaderAsQuadsWithTheirKindSizeAndCorner) {
  using Shape = platform::Image::Shape;
  using render::UiShape;
  // One image shape and the quad it should give. Rays differs from the other icons: it spans the
  // whole rectangle, {200, 100} to {600, 260}, instead of the centred square.
  struct Case {
    Shape shape;
    float cornerRadius;
    UiShape kind;
    Rect quad;  // in pixels at twice the design size
    // Half the shape itself, without the half-pixel margin of the quad. The image is 400 x 160
    // pixels, giving {200, 80}; a centred square of side 160 gives {80, 80} and runs from 400 - 80
    // = 320 to 480.
    Vec2 halfSize;
    // In pixels as well: a corner of 10 doubles to 20, while 500 would be 1000 and is cut to 80,
    // half the 160 height.
    float radius;
  };
  // A 200 x 80 image at (100, 50): rounded ones keep half a pixel for their edge, a radius
  // beyond half the shorter side is cut to it, and icons are the centred square.
  const Case cases[] = {
      {Shape::Rectangle, 10, UiShape::RoundedRect, {{199.5f, 99.5f}, {600.5f, 260.5f}}, {200, 80}, 20},
      {Shape::Button, 500, UiShape::Button, {{199.5f, 99.5f}, {600.5f, 260.5f}}, {200, 80}, 80},
      {Shape::Coin, 0, UiShape::Coin, {{320, 100}, {480, 260}}, {80, 80}, 0},
      {Shape::Screw, 0, UiShape::Screw, {{320, 100}, {480, 260}}, {80, 80}, 0},
      {Shape::Video, 0, UiShape::Video, {{320, 100}, {480, 260}}, {80, 80}, 0},
      {Shape::Gear, 0, UiShape::Gear, {{320, 100}, {480, 260}}, {80, 80}, 0},
      {Shape::Lock, 0, UiShape::Lock, {{320, 100}, {480, 260}}, {80, 80}, 0},
      {Shape::Play, 0, UiShape::Play, {{320, 100}, {480, 260}}, {80, 80}, 0},
      {Shape::Arrow, 0, UiShape::Arrow, {{320, 100}, {480, 260}}, {80, 80}, 0},
      {Shape::Check, 0, UiShape::Check, {{320, 100}, {480, 260}}, {80, 80}, 0},
      {Shape::Cross, 0, UiShape::Cross, {{320, 100}, {480, 260}}, {80, 80}, 0},
      {Shape::Rays, 0, UiShape::Rays, {{200, 100}, {600, 260}}, {200, 80}, 0},
      {Shape::Cleaner, 0, UiShape::Cleaner, {{320, 100}, {480, 260}}, {80, 80}, 0},
      {Shape::Bolt, 0, UiShape::Bolt, {{320, 100}, {480, 260}}, {80, 80}, 0},
      {Shape::Target, 0, UiShape::Target, {{320, 100}, {480, 260}}, {80, 80}, 0},
      {Shape::Bag, 0, UiShape::Bag, {{320, 100}, {480, 260}}, {80, 80}, 0},
  };
  h_.world().SetScreenSize(2560, 1440);
  GameObject& canvas = MakeCanvas(0);
  platform::Image& image = AddImage(canvas, {100, 50}, {200, 80}, {1, 1, 1, 1});
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    // One image serves all the cases, so shape and corner are both set each time and nothing is
    // left from the case before.
    image.shape = c.shape;
    image.cornerRadius = c.cornerRadius;
    const render::UiDrawList list = Paint();
    ASSERT_EQ(list.vertices().size(), 4u);
    ExpectRect(Bounds(list), c.quad);
    for (const render::UiVertex& v : list.vertices()) {
      // Kind, half size and radius must be the same at all four vertices, so that they stay
      // constant when interpolated across the quad; only uv varies.
      EXPECT_EQ(v.kind, static_cast<float>(c.kind));
      EXPECT_NEAR(v.shape.x, c.halfSize.x, 1e-3f);
      EXPECT_NEAR(v.shape.y, c.halfSize.y, 1e-3f);
      EXPECT_NEAR(v.shape.z, c.radius, 1e-3f);
      // The shader's coordinates run from the shape's centre.
      EXPECT_NEAR(v.uv.x, v.position.x - 400, 1e-3f);
      // The point (400, 180) is the middle of {200, 100} to {600, 260}, and the centred squares
      // share it.
      EXPECT_NEAR(v.uv.y, v.position.y - 180, 1e-3f);
    }
  }
}

TEST_F(UiPainterTest, APanelsShadowIsDrawnUnderItAndReachesPastIt) {
  GameObject& canvas = MakeCanvas(0);
  platform::Image& panel = AddImage(canvas, {100, 100}, {400, 200}, {0.1f, 0.2f, 0.3f, 0.5f});
  panel.cornerRadius = 16;
  panel.dropShadow = true;
  const render::UiDrawList list = Paint();
  // Two quads from one image: the shadow comes first and so lies under the panel.
  ASSERT_EQ(list.vertices().size(), 8u);
  EXPECT_EQ(list.vertices()[0].kind, static_cast<float>(render::UiShape::Shadow));
  EXPECT_GT(list.vertices()[0].shape.w, 0);
  const Rect shadow = Bounds(list, 0, 4);
  // The panel covers 100..500 by 100..300, so the shadow has to show below it and on both sides.
  EXPECT_LT(shadow.min.y, 100);
  EXPECT_LT(shadow.min.x, 100);
  EXPECT_GT(shadow.max.x, 500);
  // A see-through panel casts a lighter shadow.
  EXPECT_LT(list.vertices()[0].color.a, 0.5f);
  EXPECT_EQ(list.vertices()[4].kind, static_cast<float>(render::UiShape::RoundedRect));
}

// The shower is drawn only while it falls, every piece inside the screen's width and fading
// at the end rather than vanishing.
TEST_F(UiPainterTest, ConfettiFallsThroughItsRectangleOnlyWhileItRuns) {
  GameObject& canvas = MakeCanvas(0);
  platform::Image& confetti = AddImage(canvas, {0, 0}, {1280, 720}, {1, 1, 1, 1});
  confetti.shape = platform::Image::Shape::Confetti;
  // The fill amount serves as the shower's progress; both ends, 0 and 1, draw nothing.
  const struct {
    float progress;
    bool drawn;
  } cases[] = {{0, false}, {0.3f, true}, {0.95f, true}, {1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.progress);
    confetti.SetFillAmount(c.progress);
    const render::UiDrawList list = Paint();
    EXPECT_EQ(!list.vertices().empty(), c.drawn);
    if (list.vertices().empty()) continue;
    const Rect bounds = Bounds(list);
    // Allows 100 pixels of leeway on either side of the 1280 width.
    EXPECT_GT(bounds.min.x, -100.0f);
    EXPECT_LT(bounds.max.x, 1380.0f);
    // Of the drawn cases only 0.95 is past 0.9, and there no piece may have an alpha above 0.3.
    for (const auto& v : list.vertices()) EXPECT_LE(v.color.a, c.progress > 0.9f ? 0.3f : 1.0f);
  }
}

TEST_F(UiPainterTest, AWhollySeeThroughGraphicDrawsNothing) {
  GameObject& canvas = MakeCanvas(0);
  platform::Image& flash = AddImage(canvas, {0, 0}, {1280, 720}, {1, 0, 0, 0});
  EXPECT_TRUE(Paint().vertices().empty());
  // Writing the colour field is enough: the next Paint reads it, and the image is back as one
  // quad.
  flash.color.a = 0.3f;
  EXPECT_EQ(Paint().vertices().size(), 4u);
}

}  // namespace
