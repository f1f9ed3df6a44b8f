// A TrueType font baked once into a coverage bitmap with stb_truetype, with the metrics of
// each glyph for laying out text at any size. The bitmap also holds a patch of full
// coverage, so solid rectangles and text share one texture and one draw call.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/math.h"

namespace render {

struct CharacterRange {
  char32_t first;
  int count;
};
// Printable ASCII and the multiplication sign of the ad's close control: every text the game
// draws is written with these (a character outside draws as '?'). The build cuts the embedded
// font down to them (cmake/game_font.cmake), which keeps the browser's download small.
inline constexpr std::array<CharacterRange, 2> kBakedCharacters{{{32, 95}, {0xD7, 1}}};

struct Glyph {
  // Texture coordinates of the glyph's box in the bitmap.
  platform::Vec2 uv0;
  platform::Vec2 uv1;
  // The box relative to the pen on the baseline, in baked pixels, y down.
  platform::Vec2 offset0;
  platform::Vec2 offset1;
  float advance;
};

class FontAtlas {
public:
  // nullptr (and the reason) when the data is not a font.
  static std::unique_ptr<FontAtlas> Load(std::span<const unsigned char> font, std::string& error);
  // The game's own font, compiled into the program.
  static std::unique_ptr<FontAtlas> LoadGameFont(std::string& error);

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  // Once the bitmap is on the GPU only the metrics are needed; this frees its megabyte.
  void ReleasePixels() { std::vector<std::uint8_t>().swap(pixels_); }
  // The pixel height the glyphs were baked at; metrics scale from it.
  float bakedSize() const { return bakedSize_; }
  float ascent() const { return ascent_; }
  float descent() const { return descent_; }
  float lineGap() const { return lineGap_; }
  platform::Vec2 solidUv() const { return solidUv_; }
  // nullptr for a character the atlas does not hold.
  const Glyph* Find(char32_t character) const;

private:
  FontAtlas() = default;
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> pixels_;
  float bakedSize_ = 0;
  float ascent_ = 0;
  float descent_ = 0;
  float lineGap_ = 0;
  platform::Vec2 solidUv_{0, 0};
  std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace render
