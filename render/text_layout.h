// Lays out a UI text in its rectangle: colour markup split into runs, lines broken at '\n'
// and before a word that would cross the right edge, the block aligned as the text asks.
// Everything is in pixels with the origin at the bottom-left and y up.
#pragma once

#include <string_view>
#include <vector>

#include "platform/color.h"
#include "platform/ui.h"
#include "render/font_atlas.h"

namespace render {

struct GlyphQuad {
  platform::Rect box;
  platform::Vec2 uv0;
  platform::Vec2 uv1;
  platform::Color color;
};

struct TextStyle {
  float pixelSize;
  platform::Color color;
  platform::Text::Alignment alignment;
  FontFace face = FontFace::Body;
};

std::vector<GlyphQuad> LayoutText(const FontAtlas& font, std::string_view markup, const TextStyle& style,
                                  const platform::Rect& box);

// The characters of UTF-8 text; a malformed byte reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace render
