/*
 * Turns marked-up UTF-8 into positioned glyph quads in two stages. LayoutText first gathers
 * characters, each with its own colour, across spans until a newline, and hands every paragraph to
 * BreakParagraph, which appends measured lines. Only once all lines are known can the block's
 * height, and so its top, be computed; a second pass then walks a pen along each baseline. Both
 * stages share one FaceView and scale, so measured widths agree with the placed quads.
 */
#include "render/text_layout.h"

#include "engine/text_markup.h"

namespace render {
namespace {

using platform::Text;

struct Character {
  char32_t code;
  platform::Color color;
};

struct Line {
  std::vector<Character> characters;
  float width = 0;
};

constexpr char32_t kReplacement = 0xFFFD;

// One face of the atlas, so the layout below never mixes the metrics of two.
struct FaceView {
  const FontAtlas& atlas;
  FontFace face;
  // A character absent from the face is measured and drawn as '?'; the result is null only when
  // '?' is absent too.
  const Glyph* Find(char32_t code) const {
    const Glyph* glyph = atlas.Find(code, face);
    return glyph ? glyph : atlas.Find('?', face);
  }
};

float Advance(const FaceView& font, char32_t code, float scale) {
  const Glyph* glyph = font.Find(code);
  return glyph ? glyph->advance * scale : 0;
}

float WidthOf(const FaceView& font, const std::vector<Character>& characters, std::size_t from, std::size_t to,
              float scale) {
  float width = 0;
  for (std::size_t i = from; i < to; ++i) width += Advance(font, characters[i].code, scale);
  return width;
}

// Breaks a paragraph into lines no wider than maxWidth where spaces allow; a single word
// wider than that keeps a line of its own.
void BreakParagraph(const FaceView& font, const std::vector<Character>& paragraph, float maxWidth, float scale,
                    std::vector<Line>& lines) {
  Line line;
  std::size_t i = 0;
  while (i < paragraph.size()) {
    std::size_t end = i;
    while (end < paragraph.size() && paragraph[end].code != ' ') ++end;
    const float word = WidthOf(font, paragraph, i, end, scale);
    // A break never falls on an empty line, so an overlong word is still placed. With maxWidth
    // 100, words of 60 and 50 and a space of 5, the line stands at 65 after the first word; 65 +
    // 50 crosses 100, so it is pushed at width 60, its trailing space dropped.
    if (!line.characters.empty() && line.width + word > maxWidth) {
      while (!line.characters.empty() && line.characters.back().code == ' ') {
        line.width -= Advance(font, ' ', scale);
        line.characters.pop_back();
      }
      lines.push_back(std::move(line));
      // The move leaves the old width behind, so the line is reset before it is reused.
      line = {};
    }
    line.characters.insert(line.characters.end(), paragraph.begin() + static_cast<std::ptrdiff_t>(i),
                           paragraph.begin() + static_cast<std::ptrdiff_t>(end));
    line.width += word;
    // The spaces after the word stay with it.
    for (i = end; i < paragraph.size() && paragraph[i].code == ' '; ++i) {
      line.characters.push_back(paragraph[i]);
      line.width += Advance(font, ' ', scale);
    }
  }
  // Pushed even when empty: a blank paragraph keeps its height, and LayoutText can count on at
  // least one line.
  lines.push_back(std::move(line));
}

// Alignments are numbered row by row, three to a row: 5 gives column 2 (right) and row 1 (middle).
int Column(Text::Alignment a) { return static_cast<int>(a) % 3; }
int Row(Text::Alignment a) { return static_cast<int>(a) / 3; }

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    // The shifted mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4.
    // The bytes C3 A9 give 3, then 3 << 6 | 0x29, which is U+00E9.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    bool valid = true;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      valid = valid && (next >> 6) == 0x2;
      code = (code << 6) | (next & 0x3F);
    }
    out.push_back(valid ? code : kReplacement);
    // A broken sequence costs one byte, so the byte that broke it is read again as a lead: C3 41
    // gives U+FFFD and then 'A'.
    i += valid ? static_cast<std::size_t>(length) : 1;
  }
  return out;
}

std::vector<GlyphQuad> LayoutText(const FontAtlas& atlas, std::string_view markup, const TextStyle& style,
                                  const platform::Rect& box) {
  const FaceView font{atlas, style.face};
  const float scale = style.pixelSize / atlas.bakedSize() * atlas.sizeScale(style.face);
  std::vector<Line> lines;
  std::vector<Character> paragraph;
  for (const platform::TextSpan& span : platform::ParseMarkup(markup)) {
    platform::Color color = span.color.value_or(style.color);
    // The text's own alpha still multiplies a marked-up colour, so fading the text fades its
    // coloured runs too.
    if (span.color) color.a *= style.color.a;
    for (char32_t code : DecodeUtf8(span.text)) {
      if (code == '\n') {
        BreakParagraph(font, paragraph, box.width(), scale, lines);
        paragraph.clear();
      } else if (code != '\r') {
        paragraph.push_back({code, color});
      }
    }
  }
  BreakParagraph(font, paragraph, box.width(), scale, lines);

  const float ascent = atlas.ascent(style.face) * scale;
  const float descent = atlas.descent(style.face) * scale;
  const float lineHeight = ascent - descent + atlas.lineGap(style.face) * scale;
  // The last line adds no gap. With ascent 16, descent -4 and gap 2 a line takes 22, and three
  // lines take 2 * 22 + 20 = 64.
  const float blockHeight = static_cast<float>(lines.size() - 1) * lineHeight + ascent - descent;
  float top = box.max.y;
  if (Row(style.alignment) == 1) top = box.center().y + blockHeight / 2;
  if (Row(style.alignment) == 2) top = box.min.y + blockHeight;

  std::vector<GlyphQuad> quads;
  float baseline = top - ascent;
  for (const Line& line : lines) {
    float pen = box.min.x;
    if (Column(style.alignment) == 1) pen = box.center().x - line.width / 2;
    if (Column(style.alignment) == 2) pen = box.max.x - line.width;
    for (const Character& c : line.characters) {
      const Glyph* glyph = font.Find(c.code);
      if (!glyph) continue;
      if (glyph->offset1.x > glyph->offset0.x && glyph->offset1.y > glyph->offset0.y) {
        // Glyph offsets grow downward; the quad's box grows upward.
        const platform::Rect quad{{pen + glyph->offset0.x * scale, baseline - glyph->offset1.y * scale},
                                  {pen + glyph->offset1.x * scale, baseline - glyph->offset0.y * scale}};
        // v is swapped to match: the bottom of the box takes the glyph's uv1.y.
        quads.push_back({quad, {glyph->uv0.x, glyph->uv1.y}, {glyph->uv1.x, glyph->uv0.y}, c.color});
      }
      pen += glyph->advance * scale;
    }
    baseline -= lineHeight;
  }
  return quads;
}

}  // namespace render
