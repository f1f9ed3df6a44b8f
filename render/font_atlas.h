// TrueType fonts baked once into one coverage bitmap with stb_truetype, with the metrics of
// each glyph for laying out text at any size: a body face and a display face for titles and
// numbers. The bitmap also holds a patch of full coverage, so solid rectangles and text of
// both faces share one texture and one draw call.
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

enum class FontFace { Body = 0, Display = 1 };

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
  // nullptr (and the reason) when the data is not a font. With one font, it serves both faces.
  static std::unique_ptr<FontAtlas> Load(std::span<const unsigned char> font, std::string& error);
  static std::unique_ptr<FontAtlas> Load(std::span<const unsigned char> body, std::span<const unsigned char> display,
                                         std::string& error);
  // The game's own fonts, compiled into the program.
  static std::unique_ptr<FontAtlas> LoadGameFont(std::string& error);

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  // Once the bitmap is on the GPU only the metrics are needed; this frees its megabyte.
  void ReleasePixels() { std::vector<std::uint8_t>().swap(pixels_); }
  // The pixel height the glyphs were baked at; metrics scale from it.
  float bakedSize() const { return bakedSize_; }
  float ascent(FontFace face = FontFace::Body) const { return faces_[Index(face)].ascent; }
  float descent(FontFace face = FontFace::Body) const { return faces_[Index(face)].descent; }
  float lineGap(FontFace face = FontFace::Body) const { return faces_[Index(face)].lineGap; }
  // What a face's glyphs and metrics are multiplied by at a given text size: the display face is
  // drawn with the body face's capital height, so a text fits where it fitted in the body face.
  float sizeScale(FontFace face = FontFace::Body) const { return faces_[Index(face)].sizeScale; }
  platform::Vec2 solidUv() const { return solidUv_; }
  // nullptr for a character the atlas does not hold.
  const Glyph* Find(char32_t character, FontFace face = FontFace::Body) const;

private:
  struct Face {
    float ascent = 0;
    float descent = 0;
    float lineGap = 0;
    float sizeScale = 1;
    std::unordered_map<char32_t, Glyph> glyphs;
  };
  static std::size_t Index(FontFace face) { return static_cast<std::size_t>(face); }

  FontAtlas() = default;
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> pixels_;
  float bakedSize_ = 0;
  platform::Vec2 solidUv_{0, 0};
  std::array<Face, 2> faces_;
};

}  // namespace render
