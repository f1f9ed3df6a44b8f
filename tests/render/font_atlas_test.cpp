#include "render/font_atlas.h"

#include <gtest/gtest.h>
#include <stb/stb_truetype.h>

#include <vector>

#include "render/embedded_font.h"

namespace {

// The build cuts the font down to a list of characters of its own; one it drops would draw
// as an empty box.
TEST(FontAtlasTest, TheEmbeddedFontHasAGlyphForEveryBakedCharacter) {
  const auto font = render::EmbeddedFont();
  stbtt_fontinfo info;
  ASSERT_TRUE(stbtt_InitFont(&info, font.data(), stbtt_GetFontOffsetForIndex(font.data(), 0)));
  for (const auto& range : render::kBakedCharacters)
    for (int i = 0; i < range.count; ++i) {
      const int code = static_cast<int>(range.first) + i;
      EXPECT_NE(stbtt_FindGlyphIndex(&info, code), 0) << "U+" << std::hex << code;
    }
}

TEST(FontAtlasTest, DataThatIsNotAFontIsRefusedWithAReason) {
  for (const std::vector<unsigned char>& data : {std::vector<unsigned char>{}, std::vector<unsigned char>(64, 0x5a)}) {
    std::string error;
    EXPECT_EQ(render::FontAtlas::Load(data, error), nullptr);
    EXPECT_EQ(error, "the font data is not a TrueType font");
  }
}

}  // namespace
