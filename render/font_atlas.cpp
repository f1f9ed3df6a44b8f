/*
 * Rasterises a body and a display face into one single-channel bitmap and records, per character,
 * where its box lies and how it sits on the baseline. Load opens both fonts first, then packs them
 * through a single stb context, fills the solid rows and finally turns stb's packed boxes and font
 * metrics into the two faces. Find only reads the maps that Load filled.
 */
#include "render/font_atlas.h"

#include <stb/stb_truetype.h>

#include <algorithm>

#include "render/embedded_font.h"

namespace render {
namespace {

constexpr int kAtlasSize = 1024;
// Rows at the bottom of the bitmap kept at full coverage for solid shapes.
constexpr int kSolidRows = 4;
constexpr float kBakedSize = 56;

constexpr const auto& kRanges = kBakedCharacters;

// Empty data takes the same -1 path as bytes stb does not recognise, so stb never reads an empty
// span. info keeps pointing into data, which must outlive it.
bool Open(std::span<const unsigned char> data, stbtt_fontinfo& info) {
  const int offset = data.empty() ? -1 : stbtt_GetFontOffsetForIndex(data.data(), 0);
  return offset >= 0 && stbtt_InitFont(&info, data.data(), offset);
}

// Packs every baked character of one font into the bitmap; empty when they do not fit.
std::vector<std::vector<stbtt_packedchar>> PackFont(stbtt_pack_context& pack, std::span<const unsigned char> data) {
  std::vector<std::vector<stbtt_packedchar>> packed(kRanges.size());
  std::vector<stbtt_pack_range> ranges(kRanges.size());
  for (std::size_t i = 0; i < kRanges.size(); ++i) {
    // stb writes through a raw pointer to this array, so it gets its full size before the pointer
    // is taken.
    packed[i].resize(static_cast<std::size_t>(kRanges[i].count));
    ranges[i] = {};
    ranges[i].font_size = kBakedSize;
    ranges[i].first_unicode_codepoint_in_range = static_cast<int>(kRanges[i].first);
    ranges[i].num_chars = kRanges[i].count;
    ranges[i].chardata_for_range = packed[i].data();
  }
  if (!stbtt_PackFontRanges(&pack, data.data(), 0, ranges.data(), static_cast<int>(ranges.size()))) return {};
  return packed;
}

// The height of 'H' at the baked size, 0 for a font without one.
float CapitalHeight(const stbtt_fontinfo& info) {
  int x0 = 0;
  int y0 = 0;
  int x1 = 0;
  int y1 = 0;
  if (!stbtt_GetCodepointBox(&info, 'H', &x0, &y0, &x1, &y1)) return 0;
  return static_cast<float>(y1 - y0) * stbtt_ScaleForPixelHeight(&info, kBakedSize);
}

}  // namespace

std::unique_ptr<FontAtlas> FontAtlas::LoadGameFont(std::string& error) {
  return Load(EmbeddedFont(), EmbeddedDisplayFont(), error);
}

std::unique_ptr<FontAtlas> FontAtlas::Load(std::span<const unsigned char> data, std::string& error) {
  return Load(data, data, error);
}

std::unique_ptr<FontAtlas> FontAtlas::Load(std::span<const unsigned char> body, std::span<const unsigned char> display,
                                           std::string& error) {
  // Compares address and length, not contents: the same span passed twice, as the one-font Load
  // does, is packed once and both faces share its boxes.
  const bool oneFont = body.data() == display.data() && body.size() == display.size();
  const std::span<const unsigned char> fonts[] = {body, display};
  stbtt_fontinfo infos[2];
  for (std::size_t f = 0; f < 2; ++f) {
    if (!Open(fonts[f], infos[f])) {
      error = f == 0 ? "the font data is not a TrueType font" : "the display font data is not a TrueType font";
      return nullptr;
    }
  }

  std::unique_ptr<FontAtlas> atlas(new FontAtlas());
  atlas->width_ = atlas->height_ = kAtlasSize;
  atlas->pixels_.assign(static_cast<std::size_t>(kAtlasSize) * kAtlasSize, 0);
  atlas->bakedSize_ = kBakedSize;

  stbtt_pack_context pack;
  // The packer is told the bitmap is only 1020 rows high, so no glyph can land in the solid rows;
  // the row stride stays 1024.
  if (!stbtt_PackBegin(&pack, atlas->pixels_.data(), kAtlasSize, kAtlasSize - kSolidRows, kAtlasSize, 1, nullptr)) {
    error = "cannot start packing the font";
    return nullptr;
  }
  stbtt_PackSetOversampling(&pack, 2, 2);
  std::vector<std::vector<stbtt_packedchar>> packed[2];
  packed[0] = PackFont(pack, body);
  // When the body face did not fit, its empty result is copied, so the check below fails without
  // packing the display face.
  packed[1] = oneFont || packed[0].empty() ? packed[0] : PackFont(pack, display);
  stbtt_PackEnd(&pack);
  if (packed[0].empty() || packed[1].empty()) {
    error = "the font's glyphs do not fit the atlas";
    return nullptr;
  }

  std::fill(atlas->pixels_.end() - static_cast<std::ptrdiff_t>(kSolidRows) * kAtlasSize, atlas->pixels_.end(), 255);
  // v is (1024 - 2) / 1024, the middle of the four solid rows, so filtering between neighbouring
  // texels still reads full coverage.
  atlas->solidUv_ = {0.5f, (kAtlasSize - kSolidRows / 2.0f) / kAtlasSize};

  for (std::size_t f = 0; f < 2; ++f) {
    const stbtt_fontinfo& info = infos[f];
    Face& face = atlas->faces_[f];
    for (std::size_t r = 0; r < kRanges.size(); ++r) {
      for (int i = 0; i < kRanges[r].count; ++i) {
        // stb moves the pen on by the advance, so it starts from zero for each character and the
        // quad comes out relative to the baseline.
        float x = 0;
        float y = 0;
        stbtt_aligned_quad q;
        stbtt_GetPackedQuad(packed[f][r].data(), kAtlasSize, kAtlasSize, i, &x, &y, &q, 0);
        const char32_t code = kRanges[r].first + static_cast<char32_t>(i);
        // Oversampling pads every glyph's quad, so blank ones (space) are told by their outline.
        if (stbtt_IsGlyphEmpty(&info, stbtt_FindGlyphIndex(&info, static_cast<int>(code)))) q.x1 = q.x0;
        face.glyphs[code] = {
            {q.s0, q.t0}, {q.s1, q.t1}, {q.x0, q.y0}, {q.x1, q.y1}, packed[f][r][static_cast<std::size_t>(i)].xadvance};
      }
    }
    int ascent = 0;
    int descent = 0;
    int lineGap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
    const float scale = stbtt_ScaleForPixelHeight(&info, kBakedSize);
    face.ascent = static_cast<float>(ascent) * scale;
    face.descent = static_cast<float>(descent) * scale;
    face.lineGap = static_cast<float>(lineGap) * scale;
  }
  const float bodyCaps = CapitalHeight(infos[0]);
  const float displayCaps = CapitalHeight(infos[1]);
  // With capitals 40 high in the body face and 50 in the display face this gives 0.8. If either
  // font has no 'H', the scale stays 1.
  if (bodyCaps > 0 && displayCaps > 0) atlas->faces_[1].sizeScale = bodyCaps / displayCaps;
  return atlas;
}

const Glyph* FontAtlas::Find(char32_t character, FontFace face) const {
  const auto& glyphs = faces_[Index(face)].glyphs;
  const auto it = glyphs.find(character);
  return it == glyphs.end() ? nullptr : &it->second;
}

}  // namespace render
