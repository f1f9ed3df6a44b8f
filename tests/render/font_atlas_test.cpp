#include "render/font_atlas.h"

#include <gtest/gtest.h>
#include <stb/stb_truetype.h>

#include <vector>

#include "render/embedded_font.h"
#include "render/text_layout.h"

namespace {

// The build cuts each font down to a list of characters of its own; one it drops would draw
// as an empty box.
TEST(FontAtlasTest, EachEmbeddedFontHasAGlyphForEveryBakedCharacter) {
  for (const auto font : {render::EmbeddedFont(), render::EmbeddedDisplayFont()}) {
    stbtt_fontinfo info;
    ASSERT_TRUE(stbtt_InitFont(&info, font.data(), stbtt_GetFontOffsetForIndex(font.data(), 0)));
    for (const auto& range : render::kBakedCharacters)
      for (int i = 0; i < range.count; ++i) {
        const int code = static_cast<int>(range.first) + i;
        EXPECT_NE(stbtt_FindGlyphIndex(&info, code), 0) << "U+" << std::hex << code;
      }
  }
}

// Both faces share one bitmap; a face whose glyphs overflowed it would be refused, not drawn
// from the other's texels.
TEST(FontAtlasTest, BothGameFacesFitOneAtlasWithMetricsOfTheirOwn) {
  std::string error;
  const auto atlas = render::FontAtlas::LoadGameFont(error);
  ASSERT_NE(atlas, nullptr) << error;
  const render::Glyph* body = atlas->Find('A', render::FontFace::Body);
  const render::Glyph* display = atlas->Find('A', render::FontFace::Display);
  ASSERT_NE(body, nullptr);
  ASSERT_NE(display, nullptr);
  EXPECT_NE(body->uv0.x + body->uv0.y, display->uv0.x + display->uv0.y);
  EXPECT_NE(body->advance, display->advance);
}

// Layouts were sized for the body face: a title in the display face stands as tall in capitals,
// so it still fits its box.
TEST(FontAtlasTest, TheDisplayFaceIsDrawnAtTheBodyFacesCapitalHeight) {
  std::string error;
  const auto atlas = render::FontAtlas::LoadGameFont(error);
  ASSERT_NE(atlas, nullptr) << error;
  const platform::Rect box{{0, 0}, {1000, 200}};
  float heights[2] = {};
  for (const render::FontFace face : {render::FontFace::Body, render::FontFace::Display}) {
    const auto quads =
        render::LayoutText(*atlas, "H", {44, {1, 1, 1, 1}, platform::Text::Alignment::MiddleCenter, face}, box);
    ASSERT_EQ(quads.size(), 1u);
    heights[static_cast<int>(face)] = quads[0].box.height();
  }
  EXPECT_NEAR(heights[1], heights[0], 2.0f);
}

TEST(FontAtlasTest, DataThatIsNotAFontIsRefusedWithAReason) {
  for (const std::vector<unsigned char>& data : {std::vector<unsigned char>{}, std::vector<unsigned char>(64, 0x5a)}) {
    std::string error;
    EXPECT_EQ(render::FontAtlas::Load(data, error), nullptr);
    EXPECT_EQ(error, "the font data is not a TrueType font");
  }
}

}  // namespace
