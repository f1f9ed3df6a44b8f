/*
 * Bakes a TrueType font into one 1024 by 1024 coverage bitmap and records, per character, where
 * its glyph sits and how the pen moves past it. Load checks the data, packs the glyphs above a
 * reserved solid strip, then fills the strip and builds the glyph table and line metrics. All
 * metrics are in baked pixels at size 56, so text code scales them by its wanted size over
 * bakedSize. A failure at any stage sets the error and returns nullptr.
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

}  // namespace

std::unique_ptr<FontAtlas> FontAtlas::LoadGameFont(std::string& error) { return Load(EmbeddedFont(), error); }

std::unique_ptr<FontAtlas> FontAtlas::Load(std::span<const unsigned char> data, std::string& error) {
  stbtt_fontinfo info;
  // Empty data becomes -1 here, so stb_truetype is not asked to read a header that does not exist.
  const int offset = data.empty() ? -1 : stbtt_GetFontOffsetForIndex(data.data(), 0);
  if (offset < 0 || !stbtt_InitFont(&info, data.data(), offset)) {
    error = "the font data is not a TrueType font";
    return nullptr;
  }

  std::unique_ptr<FontAtlas> atlas(new FontAtlas());
  atlas->width_ = atlas->height_ = kAtlasSize;
  atlas->pixels_.assign(static_cast<std::size_t>(kAtlasSize) * kAtlasSize, 0);
  atlas->bakedSize_ = kBakedSize;

  std::vector<std::vector<stbtt_packedchar>> packed(kRanges.size());
  std::vector<stbtt_pack_range> ranges(kRanges.size());
  for (std::size_t i = 0; i < kRanges.size(); ++i) {
    packed[i].resize(static_cast<std::size_t>(kRanges[i].count));
    ranges[i] = {};
    ranges[i].font_size = kBakedSize;
    ranges[i].first_unicode_codepoint_in_range = static_cast<int>(kRanges[i].first);
    ranges[i].num_chars = kRanges[i].count;
    ranges[i].chardata_for_range = packed[i].data();
  }
  stbtt_pack_context pack;
  // The packer sees only 1020 rows, which keeps glyphs out of the bottom four, and leaves one
  // pixel of padding between them.
  if (!stbtt_PackBegin(&pack, atlas->pixels_.data(), kAtlasSize, kAtlasSize - kSolidRows, kAtlasSize, 1, nullptr)) {
    error = "cannot start packing the font";
    return nullptr;
  }
  // Must come before packing: glyphs are stored at twice the resolution each way, while their
  // quads stay in baked pixels.
  stbtt_PackSetOversampling(&pack, 2, 2);
  const int packedAll = stbtt_PackFontRanges(&pack, data.data(), 0, ranges.data(), static_cast<int>(ranges.size()));
  stbtt_PackEnd(&pack);
  if (!packedAll) {
    error = "the font's glyphs do not fit the atlas";
    return nullptr;
  }

  std::fill(atlas->pixels_.end() - static_cast<std::ptrdiff_t>(kSolidRows) * kAtlasSize, atlas->pixels_.end(), 255);
  // The middle of the strip, v = 1022 / 1024, so linear filtering there blends only full-coverage
  // texels.
  atlas->solidUv_ = {0.5f, (kAtlasSize - kSolidRows / 2.0f) / kAtlasSize};

  for (std::size_t r = 0; r < kRanges.size(); ++r) {
    for (int i = 0; i < kRanges[r].count; ++i) {
      // The pen restarts at 0 for every glyph because stbtt_GetPackedQuad advances x; the quad is
      // then relative to the pen.
      float x = 0;
      float y = 0;
      stbtt_aligned_quad q;
      stbtt_GetPackedQuad(packed[r].data(), kAtlasSize, kAtlasSize, i, &x, &y, &q, 0);
      const char32_t code = kRanges[r].first + static_cast<char32_t>(i);
      // Oversampling pads every glyph's quad, so blank ones (space) are told by their outline.
      if (stbtt_IsGlyphEmpty(&info, stbtt_FindGlyphIndex(&info, static_cast<int>(code)))) q.x1 = q.x0;
      atlas->glyphs_[code] = {
          {q.s0, q.t0}, {q.s1, q.t1}, {q.x0, q.y0}, {q.x1, q.y1}, packed[r][static_cast<std::size_t>(i)].xadvance};
    }
  }

  int ascent = 0;
  int descent = 0;
  int lineGap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
  // Makes ascent minus descent equal 56 pixels; descent is normally negative, being below the
  // baseline.
  const float scale = stbtt_ScaleForPixelHeight(&info, kBakedSize);
  atlas->ascent_ = static_cast<float>(ascent) * scale;
  atlas->descent_ = static_cast<float>(descent) * scale;
  atlas->lineGap_ = static_cast<float>(lineGap) * scale;
  return atlas;
}

const Glyph* FontAtlas::Find(char32_t character) const {
  const auto it = glyphs_.find(character);
  return it == glyphs_.end() ? nullptr : &it->second;
}

}  // namespace render
