/*
 * Lays out short strings with render::LayoutText and checks the glyph quads it returns, by their
 * ink bounds, their count and their colours. The fixture loads one font for the whole suite;
 * Layout turns a string into quads and Bounds folds them into one rectangle to compare with the
 * box given. The y axis points up, so upper alignment means near box.max.y. The UTF-8 decoding
 * test needs no font and stands outside the fixture.
 */
#include "render/text_layout.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace {

using platform::Rect;
using platform::Text;

class TextLayoutTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    std::string error;
    // release() hands ownership to the raw static pointer, so TearDownTestSuite has to delete it.
    font_ = render::FontAtlas::LoadGameFont(error).release();
    ASSERT_NE(font_, nullptr) << error;
  }
  static void TearDownTestSuite() {
    delete font_;
    font_ = nullptr;
  }

  static std::vector<render::GlyphQuad> Layout(const std::string& text, Text::Alignment alignment, const Rect& box,
                                               float size = 40) {
    return render::LayoutText(*font_, text, {size, {1, 1, 1, 1}, alignment}, box);
  }
  static Rect Bounds(const std::vector<render::GlyphQuad>& quads) {
    // Starts inside out so that the first quad sets both corners. With no quads min stays above
    // max, which the ASSERT_LT on the ink catches.
    Rect all{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
    for (const auto& q : quads) {
      all.min = glm::min(all.min, q.box.min);
      all.max = glm::max(all.max, q.box.max);
    }
    return all;
  }

  static render::FontAtlas* font_;
};

render::FontAtlas* TextLayoutTest::font_ = nullptr;

TEST_F(TextLayoutTest, AlignmentPlacesTheTextInItsRectangle) {
  const Rect box{{100, 100}, {500, 300}};
  struct Case {
    Text::Alignment alignment;
    float x;  // where the ink should sit: 0 left edge, 0.5 centre, 1 right edge
    float y;
  };
  for (const Case c : {Case{Text::Alignment::UpperLeft, 0, 1}, Case{Text::Alignment::MiddleCenter, 0.5f, 0.5f},
                       Case{Text::Alignment::LowerRight, 1, 0}}) {
    const Rect ink = Bounds(Layout("Sweep 42", c.alignment, box));
    ASSERT_LT(ink.min.x, ink.max.x);
    // Measures the side the alignment pins. LowerRight should put ink.max.x near 100 + 1 * 400 =
    // 500 and ink.min.y near 100 + 0 * 200 = 100.
    const float inkX = c.x == 0 ? ink.min.x : c.x == 1 ? ink.max.x : ink.center().x;
    const float inkY = c.y == 0 ? ink.min.y : c.y == 1 ? ink.max.y : ink.center().y;
    // Within the font's side bearings and its ascent and descent room.
    EXPECT_NEAR(inkX, box.min.x + c.x * box.width(), 6) << static_cast<int>(c.alignment);
    EXPECT_NEAR(inkY, box.min.y + c.y * box.height(), 14) << static_cast<int>(c.alignment);
    EXPECT_GE(ink.min.x, box.min.x - 1);
    EXPECT_LE(ink.max.x, box.max.x + 1);
  }
}

TEST_F(TextLayoutTest, GlyphsScaleWithThePixelSize) {
  const Rect box{{0, 0}, {1000, 200}};
  const Rect small = Bounds(Layout("Day", Text::Alignment::MiddleLeft, box, 20));
  const Rect large = Bounds(Layout("Day", Text::Alignment::MiddleLeft, box, 60));
  // 60 / 20 = 3; comparing ratios keeps the font's own proportions out of the test.
  EXPECT_NEAR(large.width() / small.width(), 3.0f, 0.15f);
  EXPECT_NEAR(large.height() / small.height(), 3.0f, 0.15f);
}

TEST_F(TextLayoutTest, ColourMarkupColoursItsRunOnly) {
  const auto quads = render::LayoutText(*font_, "A<color=#11A0D1>B</color>C",
                                        {40, {1, 1, 1, 0.5f}, Text::Alignment::UpperLeft}, {{0, 0}, {400, 100}});
  ASSERT_EQ(quads.size(), 3u);
  EXPECT_EQ(quads[0].color, (platform::Color{1, 1, 1, 0.5f}));
  EXPECT_NEAR(quads[1].color.r, 0x11 / 255.0f, 1e-4f);
  EXPECT_NEAR(quads[1].color.b, 0xD1 / 255.0f, 1e-4f);
  // A run's colour still fades with the text.
  EXPECT_NEAR(quads[1].color.a, 0.5f, 1e-4f);
  EXPECT_EQ(quads[2].color, quads[0].color);
}

TEST_F(TextLayoutTest, LinesBreakAtNewlinesAndBeforeWordsThatWouldCrossTheEdge) {
  const Rect narrow{{0, 0}, {150, 400}};
  const auto quads = Layout("clean the park\nnow", Text::Alignment::UpperLeft, narrow);
  std::set<int> lineTops;
  for (const auto& q : quads) {
    // Rounding to tens groups nearly equal tops: 349 and 352 both become 35.
    lineTops.insert(static_cast<int>(std::lround(q.box.max.y / 10)));
    EXPECT_LE(q.box.max.x, narrow.max.x + 1);
  }
  EXPECT_GE(lineTops.size(), 3u);
  // Spaces draw nothing: the ink is the letters only.
  EXPECT_EQ(quads.size(), std::string("cleantheparknow").size());
}

TEST(TextLayoutUtf8Test, DecodesMultiByteCharactersAndReplacesMalformedBytes) {
  // The bytes C3 A9 decode as (3 << 6) + 0x29 = 0xE9.
  EXPECT_EQ(render::DecodeUtf8("a\xC3\xA9\xE2\x80\xA6"), U"a\u00E9\u2026");
  // FF can start no sequence and the last C3 lacks its second byte; each gives one U+FFFD, and the
  // y between them survives.
  EXPECT_EQ(render::DecodeUtf8("x\xFFy\xC3"), U"x\uFFFDy\uFFFD");
}

}  // namespace
